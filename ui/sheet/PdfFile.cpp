#include "ui/sheet/PdfFile.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

namespace tpcalc {
namespace {

// zlib's fastest levels cost half of its default (6) on a sheet's pages, whose files they
// leave a tenth larger (measured on 600 measures: 195 KB against 176 KB).
constexpr int kCompression = 3;

void AppendInteger(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Qt's zlib stream behind the four bytes of its length: the program links no
// compression library of its own.
std::string Compressed(std::string_view data) {
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(data.data()), static_cast<qsizetype>(data.size()), kCompression);
    if (packed.size() < 4) throw std::bad_alloc();  // Qt says so only when out of memory
    return std::string(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4));
}

}  // namespace

void AppendNumber(std::string& out, double value) {
    const long long thousandths = std::llround(value * 1000);
    if (thousandths < 0) out += '-';
    const unsigned long long magnitude = thousandths < 0 ? -static_cast<unsigned long long>(thousandths) : thousandths;
    AppendInteger(out, static_cast<long long>(magnitude / 1000));
    unsigned fraction = magnitude % 1000;
    if (fraction == 0) return;
    char decimals[4] = {'.', char('0' + fraction / 100), char('0' + fraction / 10 % 10), char('0' + fraction % 10)};
    int length = 4;
    while (decimals[length - 1] == '0') --length;
    out.append(decimals, length);
}

void AppendHex4(std::string& out, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 15];
}

void AppendReference(std::string& out, int object) {
    AppendInteger(out, object);
    out += " 0 R";
}

PdfFile::PdfFile() {
    // The binary comment tells transfer programs the file is not text.
    out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

void PdfFile::RequireVersion(int minor) {
    // The header's digit, in place: the objects' offsets stay.
    const char digit = static_cast<char>('0' + minor);
    if (digit > out_[7]) out_[7] = digit;
}

int PdfFile::NewObject() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfFile::Begin(int number) {
    offsets_[number - 1] = out_.size();
    AppendInteger(out_, number);
    out_ += " 0 obj\n";
}

void PdfFile::Object(int number, std::string_view body) {
    Begin(number);
    out_ += body;
    out_ += "\nendobj\n";
}

void PdfFile::Stream(int number, std::string_view dictionary, std::string_view data, bool compress) {
    std::string packed;
    if (compress) packed = Compressed(data);
    const std::string_view written = compress ? std::string_view(packed) : data;
    Begin(number);
    out_ += "<<";
    out_ += dictionary;
    if (compress) out_ += "/Filter/FlateDecode";
    out_ += "/Length ";
    AppendInteger(out_, static_cast<long long>(written.size()));
    out_ += ">>\nstream\n";
    out_ += written;
    out_ += "\nendstream\nendobj\n";
}

std::string PdfFile::Finish(int root, int info) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 ";
    AppendInteger(out_, static_cast<long long>(offsets_.size() + 1));
    out_ += "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets_) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out_.append(entry, 20);
    }
    out_ += "trailer\n<</Size ";
    AppendInteger(out_, static_cast<long long>(offsets_.size() + 1));
    out_ += "/Root ";
    AppendReference(out_, root);
    out_ += "/Info ";
    AppendReference(out_, info);
    out_ += ">>\nstartxref\n";
    AppendInteger(out_, static_cast<long long>(xref));
    out_ += "\n%%EOF\n";
    return std::move(out_);
}

}  // namespace tpcalc
