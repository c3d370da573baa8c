// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/first_frame.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include "desktop/placement/x11_connection.h"

namespace {

// Makes the window's backing store when its native window is about to be mapped. By then the
// window has its final geometry (its own show event has been handled), and the map request is
// not yet out: once it is, the server answers the store's request for shared memory only after
// the window manager's work on the map.
class StoreMaker final : public QObject {
public:
    explicit StoreMaker(QWidget* window)
        : window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && window_->backingStore() != nullptr) {
            window_->backingStore()->resize(window_->size());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* const window_;
};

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

void showPreparingFirstPaint(QWidget* window)
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        window->show();
        return;
    }
    // The native window's show event comes after the widget's, just before the map request.
    StoreMaker storeMaker(window);
    window->winId();
    window->windowHandle()->installEventFilter(&storeMaker);
    window->show();
    window->windowHandle()->removeEventFilter(&storeMaker);
    QBackingStore* const store = window->backingStore();
    if (store == nullptr || !window->isVisible()) {
        return;
    }
    // Qt would send the map request only on its way back to the event loop.
    xcb_flush(connection);

    // Already this size, unless the window's geometry changed since; then it is made here.
    store->resize(window->size());
    // The controls alone: the window's background is one fill, which that paint does anyway.
    const QRegion controls = window->childrenRegion();
    store->beginPaint(controls);
    QPaintDevice* const device = store->paintDevice();
    if (auto* const image = dynamic_cast<QImage*>(device)) {
        faultIn(*image);
    }
    window->render(device, QPoint(), controls);
    store->endPaint();
}
