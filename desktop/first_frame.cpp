// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/first_frame.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include "desktop/x11_connection.h"

namespace {

// Has the kernel supply every page of the image now, the way first writes would, but in one
// call. Kernels before 5.14 refuse the advice; one write per page does the same there.
void faultIn(QImage& image)
{
    uchar* const begin = image.bits();
    const qsizetype size = image.sizeInBytes();
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
#ifdef MADV_POPULATE_WRITE
    // The advice takes whole pages; the store's memory begins on one anyway.
    uchar* const first = begin - (reinterpret_cast<uintptr_t>(begin) & (page - 1));
    if (madvise(first, static_cast<size_t>(size + (begin - first)), MADV_POPULATE_WRITE) == 0) {
        return;
    }
#endif
    for (qsizetype offset = 0; offset < size; offset += static_cast<qsizetype>(page)) {
        begin[offset] = 0;
    }
}

} // namespace

void prepareFirstPaintWhileMapping(QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    QBackingStore* const store = window->backingStore();
    if (connection == nullptr || store == nullptr || !window->isVisible()) {
        return;
    }
    // Qt would send the map request only on its way back to the event loop.
    xcb_flush(connection);

    // The store at the size Qt paints the window at, so that the paint on the expose reuses it.
    store->resize(window->size());
    // The controls alone: the window's background is one fill, which that paint does anyway.
    const QRegion controls = window->childrenRegion();
    store->beginPaint(controls);
    QPaintDevice* const device = store->paintDevice();
    if (device->devType() == QInternal::Image) {
        faultIn(*static_cast<QImage*>(device));
    }
    window->render(device, QPoint(), controls);
    store->endPaint();
}
