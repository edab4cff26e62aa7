#pragma once
// A PDF file put together object by object: numbers handed out first so that objects may
// name each other in any order, streams compressed, the cross-reference table and the
// trailer written at the end.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tpcalc {

// A number as PDF writes it: at most three decimals, no exponent, no trailing zeros.
void AppendNumber(std::string& out, double value);
// "N 0 R"
void AppendReference(std::string& out, int object);
// Four uppercase hex digits: a 16-bit code or UTF-16 unit as hex strings and CMaps write it.
void AppendHex4(std::string& out, unsigned value);

class PdfFile {
public:
    PdfFile();

    // A number for an object written later.
    int NewObject();
    // `body`: a dictionary, an array or any other direct object.
    void Object(int number, std::string_view body);
    // A stream: `dictionary` holds its entries but /Length and /Filter, which are added;
    // compressed unless told.
    void Stream(int number, std::string_view dictionary, std::string_view data, bool compress = true);

    // The file declares PDF 1.`minor` at least (1.4 unless told).
    void RequireVersion(int minor);

    // The whole file, `root` its catalog and `info` its document information.
    std::string Finish(int root, int info);

private:
    void Begin(int number);

    std::string out_;
    std::vector<std::size_t> offsets_;  // of object n at n - 1
};

}  // namespace tpcalc
