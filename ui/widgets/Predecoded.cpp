/*
 * Finds a picture by name with a linear search of a table built into the program.
 */
#include "ui/widgets/Predecoded.h"

#include <cstring>

namespace tpcalc {

// Written by the build: build/generated/PredecodedImages.cpp.
extern const PredecodedImage kPredecodedImages[];
extern const int kPredecodedImageCount;

QImage Predecoded(const char* name) {
    for (int i = 0; i < kPredecodedImageCount; ++i) {
        const PredecodedImage& image = kPredecodedImages[i];
        // The QImage only borrows the const pixels, so modifying it makes a copy first.
        if (std::strcmp(image.name, name) == 0)
            return QImage(image.bits, image.width, image.height, image.bytesPerLine, image.format);
    }
    return {};
}

}  // namespace tpcalc
