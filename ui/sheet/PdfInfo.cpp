/*
 * Formats a document's title, author, subject and creator twice, as the PDF Info dictionary and as
 * an XMP packet. Both take the same PdfInfo and creation time, so that the two agree; a field
 * added to one belongs in the other as well. Text goes through PdfText() for the dictionary and
 * through Xml() for the packet.
 */
#include "ui/sheet/PdfInfo.h"

#include <cstdlib>

#include "ui/sheet/PdfFile.h"

namespace tpcalc {
namespace {

// D:YYYYMMDDHHmmSS+HH'mm'
QByteArray PdfDate(const QDateTime& t) {
    // Minutes, with their sign: -12600 seconds give -210 and then -03'30'. The sign is written on
    // its own because -30 / 60 is 0 and would lose it.
    const int offset = t.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2'%3'")
                             .arg(QChar(offset < 0 ? u'-' : u'+'))  // a bare char16_t is a number to arg()
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return "(D:" + t.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone.toLatin1() + ")";
}

// Escaping keeps a title such as "A & B < C" from breaking the packet's markup.
QByteArray Xml(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

}  // namespace

std::string PdfText(const QString& text) {
    std::string hex = "<FEFF";
    // Goes by UTF-16 units, so a character beyond 0xFFFF comes out as its two surrogates; U+0410
    // alone gives <FEFF0410>.
    for (const QChar c : text) AppendHex4(hex, c.unicode());
    return hex + '>';
}

QByteArray XmpMetadata(const PdfInfo& info, const QDateTime& created) {
    const QByteArray date = created.toString(Qt::ISODate).toLatin1();
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
           "<dc:format>application/pdf</dc:format>\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
           Xml(info.title) +
           "</rdf:li></rdf:Alt></dc:title>\n"
           "<dc:creator><rdf:Seq><rdf:li>" +
           Xml(info.author) +
           "</rdf:li></rdf:Seq></dc:creator>\n"
           "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
           Xml(info.subject) +
           "</rdf:li></rdf:Alt></dc:description>\n"
           "<xmp:CreatorTool>" +
           Xml(info.creator) + "</xmp:CreatorTool>\n<xmp:CreateDate>" + date + "</xmp:CreateDate>\n<pdf:Producer>" +
           Xml(info.creator) +
           "</pdf:Producer>\n"
           "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

std::string InfoDictionary(const PdfInfo& info, const QDateTime& created) {
    // The creator also serves as the producer, as in the packet.
    return "<</Title " + PdfText(info.title) + "/Author " + PdfText(info.author) + "/Subject " + PdfText(info.subject) +
           "/Creator " + PdfText(info.creator) + "/Producer " + PdfText(info.creator) + "/CreationDate " +
           PdfDate(created).toStdString() + ">>";
}

}  // namespace tpcalc
