// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

constexpr int kFarOutside = 20000;

// A notification is presented whenever it is shown, named by its text and described by its
// detail. Qt has no accessible of this role for a plain widget.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* const announcer = static_cast<const Announcer*>(widget());
        switch (kind) {
        case QAccessible::Name:
            return announcer->text();
        case QAccessible::Description:
            return announcer->detail();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* announcerInterface(const QString& /*className*/, QObject* object)
{
    if (auto* const announcer = qobject_cast<Announcer*>(object)) {
        // Qt's accessibility cache takes ownership of the interface.
        return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    // Installed before the first announcer exists, so before Qt first asks for its interface;
    // installed factories are asked before Qt's own.
    static const bool installed = (QAccessible::installFactory(announcerInterface), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    // Far outside the window, where a screen reader's review of the screen passes it by: what it
    // says is news once, not part of the screen. Orca 48 takes an object of no size to be on the
    // screen wherever it stands, so it has a pixel.
    setGeometry(-kFarOutside, -kFarOutside, 1, 1);
    hide();
}

void Announcer::announce(const QString& text, const QString& detail)
{
    // Screen readers present a notification when it appears, so each piece of news hides the
    // last one and shows itself afresh.
    hide();
    text_ = text;
    detail_ = detail;
    // Screen readers that keep what they read of an object learn its news before it shows.
    if (QAccessible::isActive()) {
        QAccessibleEvent nameChange(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChange);
        QAccessibleEvent descriptionChange(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionChange);
    }
    show();
}
