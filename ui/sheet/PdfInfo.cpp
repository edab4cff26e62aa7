#include "ui/sheet/PdfInfo.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace tpcalc {
namespace {

QString Producer() { return QStringLiteral("Qt ") + QString::fromLatin1(qVersion()); }

// A text string as UTF-16BE with its byte order mark, hex-coded: any character, no escapes.
QByteArray PdfText(const QString& text) {
    QByteArray hex = "<FEFF";
    for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// D:YYYYMMDDHHmmSS+HH'mm'
QByteArray PdfDate(const QDateTime& t) {
    const int offset = t.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2'%3'")
                             .arg(QChar(offset < 0 ? u'-' : u'+'))  // a bare char16_t is a number to arg()
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return "(D:" + t.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone.toLatin1() + ")";
}

QByteArray Xml(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

}  // namespace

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
           Xml(Producer()) +
           "</pdf:Producer>\n"
           "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

bool AddDocumentInfo(QByteArray& pdf, const PdfInfo& info, const QDateTime& created) {
    // The last trailer: the Info object it names, the catalog, and where its xref starts.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (trailerAt < 0) return false;
    const QString tail = QString::fromLatin1(pdf.mid(trailerAt));
    static const QRegularExpression shape(QStringLiteral(R"(^trailer\s*<<(.*)>>\s*startxref\s+(\d+)\s+%%EOF\s*$)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression size(QStringLiteral(R"(/Size\s+(\d+))"));
    static const QRegularExpression infoRef(QStringLiteral(R"(/Info\s+(\d+)\s+0\s+R)"));
    static const QRegularExpression rootRef(QStringLiteral(R"(/Root\s+(\d+)\s+0\s+R)"));
    const QRegularExpressionMatch trailer = shape.match(tail);
    if (!trailer.hasMatch()) return false;
    const QString dictionary = trailer.captured(1);
    const QRegularExpressionMatch sizeMatch = size.match(dictionary), rootMatch = rootRef.match(dictionary);
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch()) return false;
    const QRegularExpressionMatch infoMatch = infoRef.match(dictionary);
    // The Info object is rewritten under its own number; without one it gets a new number.
    const int objectCount = sizeMatch.captured(1).toInt();
    const int infoObject = infoMatch.hasMatch() ? infoMatch.captured(1).toInt() : objectCount;

    if (!pdf.endsWith('\n')) pdf += '\n';
    const qsizetype objectAt = pdf.size();
    pdf += QByteArray::number(infoObject) + " 0 obj\n<<\n/Title " + PdfText(info.title) + "\n/Author " +
           PdfText(info.author) + "\n/Subject " + PdfText(info.subject) + "\n/Creator " + PdfText(info.creator) +
           "\n/Producer " + PdfText(Producer()) + "\n/CreationDate " + PdfDate(created) + "\n>>\nendobj\n";
    const qsizetype xrefAt = pdf.size();
    pdf += "xref\n" + QByteArray::number(infoObject) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
           " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(std::max(objectCount, infoObject + 1)) + "\n/Info " +
           QByteArray::number(infoObject) + " 0 R\n/Root " + rootMatch.captured(1).toLatin1() + " 0 R\n/Prev " +
           trailer.captured(2).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return true;
}

}  // namespace tpcalc
