#pragma once
// The tariff commands of the command line beyond one file's check: the installed set as
// the program sees it (--check-tariff with no file) and the changes between two files
// (--diff-tariff). Each returns the exit status.
#include <string>

namespace tpcalc {

int CheckInstalledTariffs();
int DiffTariffFiles(const std::string& oldFile, const std::string& newFile);

}  // namespace tpcalc
