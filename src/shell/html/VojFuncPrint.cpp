/*
 * Measures the default printer's full page, margins included, in device pixels and converts it to
 * whole millimetres at the same resolution.
 */
#include "shell/html/VojFuncPrint.h"

#include <QPrinter>
#include <cmath>

namespace {

constexpr int FallbackDpi = 600;

QRect PrinterPagePixels(QPrinter &Printer)
{
    if (Printer.resolution() <= 0)
        Printer.setResolution(FallbackDpi);
    return Printer.pageLayout().fullRectPixels(Printer.resolution());
}

} // namespace

int PixelsToMM(int Pixels, int Dpi)
{
    if (Dpi <= 0)
        Dpi = FallbackDpi;
    // 4960 pixels at 600 dpi give 209.97, hence 210 mm.
    return static_cast<int>(std::nearbyint(Pixels * 25.4 / Dpi));
}

int PrintPageWidthMM()
{
    QPrinter Printer(QPrinter::HighResolution);
    return PixelsToMM(PrinterPagePixels(Printer).width(), Printer.resolution());
}

int PrintPageHeightMM()
{
    QPrinter Printer(QPrinter::HighResolution);
    return PixelsToMM(PrinterPagePixels(Printer).height(), Printer.resolution());
}
