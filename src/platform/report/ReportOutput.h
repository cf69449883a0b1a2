// Painting rendered pages: onto any QPainter (the preview), a paged device
// (a printer), a PDF file or PDF bytes in memory. Needs a QGuiApplication.
#pragma once

#include "platform/report/RenderedDocument.h"

#include <QByteArray>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace kelpo::report {

// Paints `page` with its top-left corner at the painter's origin, at
// `dotsPerMm` device units per millimetre.
void paintPage(QPainter& painter, const RenderedDocument& document, int page, double dotsPerMm);

// Every page, one per device page; the device's page size is set from the
// document. `firstPage`/`lastPage` are 1-based; 0 means the first/last.
void printDocument(QPagedPaintDevice& device, const RenderedDocument& document, int firstPage = 0,
                   int lastPage = 0);

QByteArray pdfBytes(const RenderedDocument& document);
void writePdf(const RenderedDocument& document, const QString& path);  // EInOutError on failure

}  // namespace kelpo::report
