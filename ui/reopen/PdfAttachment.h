#pragma once
// The calculation's document attached to a PDF the program wrote, read with qpdf. The
// file may be anything: not a PDF, damaged, encrypted, without the attachment, or with
// one far too large; each is refused with its reason.
#include <QString>
#include <string>

namespace tpcalc {

// The attachment's bytes, at most kCalculationMaxBytes; throws CalculationFileError with the
// reason in Russian, naming no file.
std::string ReadAttachedCalculation(const QString& path);

}  // namespace tpcalc
