#include "window_driver.h"

#include <string>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "game/game.h"

BoxDismisser::BoxDismisser(const TForm1& form, Qt::Key key)
    : form_(form)
    , key_(key)
{
    // Polls rather than waits for one shot: a box opens only once the nested event loop runs.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &BoxDismisser::Poll);
    poll_.start();
}

void BoxDismisser::Poll()
{
    QWidget* const box = QApplication::activeModalWidget();
    if (box == nullptr || box == lastBox_ || box->windowHandle() == nullptr) {
        return;
    }
    lastBox_ = box;
    const auto* const text = box->findChild<QLabel*>(QStringLiteral("messageText"));
    seen.append({.title = box->windowTitle(),
                 .text = text != nullptr ? text->text() : QString(),
                 .history = form_.Label1->caption(),
                 .frame = box->frameGeometry(),
                 .textWidth = text != nullptr ? text->width() : 0,
                 .textWraps = text != nullptr && text->wordWrap()});
    QTest::keyClick(box->windowHandle(), key_);
}

std::unique_ptr<TForm1> ShowForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) {
        qWarning("the window did not become active");
    }
    QCoreApplication::processEvents();
    return form;
}

void Type(TForm1& form, const QString& text)
{
    for (const QChar c : text) {
        for (const auto action : {QTest::Press, QTest::Release}) {
            QTest::sendKeyEvent(action, form.windowHandle(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

QList<SeenBox> Enter(TForm1& form, const QString& text, Settle settle)
{
    Type(form, text);
    BoxDismisser dismisser(form);
    Press(form, Qt::Key_Return);
    if (settle == Settle::WaitForStrayBoxes) {
        // Gives a second box, had the dismissing key gone on into the window, time to appear.
        QTest::qWait(30);
    }
    return dismisser.seen;
}

bool IsValidSecret(int32_t secret)
{
    return game::CheckGuess(std::to_string(secret)).accepted;
}

QStringList HistoryLines(const TForm1& form)
{
    return form.Label1->caption().split(QChar(13));
}
