#pragma once

// Answers the next modal window from inside its own event loop: the test
// schedules the answer, then calls the code that runs exec().

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace lw::test {

using ModalAnswer = std::function<void(QWidget*)>;

inline void pollForModal(const ModalAnswer& answer, int attemptsLeft)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        answer(modal);
        return;
    }
    if (attemptsLeft > 0)
        QTimer::singleShot(5, [answer, attemptsLeft] { pollForModal(answer, attemptsLeft - 1); });
}

inline void answerNextModal(ModalAnswer answer, int attempts = 400)
{
    QTimer::singleShot(0, [answer, attempts] { pollForModal(answer, attempts); });
}

} // namespace lw::test
