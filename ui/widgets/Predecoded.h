#pragma once
// The pictures the first paint shows, decoded when the program is built
// (resources/Predecode.cpp): start-up reads their pixels where they lie in the program
// instead of decoding a JPEG and four PNGs (4 M instructions).
#include <QImage>

namespace tpcalc {

struct PredecodedImage {
    const char* name;  // "logo", "icon16", "icon32", "icon48", "groupbox" (Fusion's)
    int width;
    int height;
    int bytesPerLine;
    QImage::Format format;
    const unsigned char* bits;
};

// The picture of that name, its pixels not copied; a null image for an unknown name.
QImage Predecoded(const char* name);

}  // namespace tpcalc
