#pragma once
// A PDF's document information: the Info dictionary readers show as the document's
// properties, and the same as an XMP metadata stream. The PDF writer takes only a title
// and a creator, so the whole dictionary is added to the finished file as an update.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tpcalc {

struct PdfInfo {
    QString title, author, subject, creator;
};

// The XMP packet stating the same as the Info dictionary.
QByteArray XmpMetadata(const PdfInfo& info, const QDateTime& created);

// Appends to a finished PDF an incremental update that replaces its Info dictionary by
// one holding `info`, the producer and the creation date. False (and the PDF unchanged)
// when its trailer cannot be read.
bool AddDocumentInfo(QByteArray& pdf, const PdfInfo& info, const QDateTime& created);

}  // namespace tpcalc
