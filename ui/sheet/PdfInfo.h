#pragma once
// A PDF's document information: the Info dictionary readers show as the document's
// properties, and the same as an XMP metadata stream.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>

namespace tpcalc {

struct PdfInfo {
    QString title, author, subject, creator;
};

// The XMP packet stating the same as the Info dictionary.
QByteArray XmpMetadata(const PdfInfo& info, const QDateTime& created);

// The Info dictionary: `info`, the producer (the program writes its PDFs itself) and the
// creation date.
std::string InfoDictionary(const PdfInfo& info, const QDateTime& created);

// A text string as UTF-16BE with its byte order mark, hex-coded: any character, no escapes.
std::string PdfText(const QString& text);

}  // namespace tpcalc
