/*
 * Small helpers that name widgets and place them at absolute coordinates, used by the window's
 * layout files instead of Qt layouts.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace lw::layout {

// Returns the same pointer typed as W, so the result can go straight into a typed field or be used
// for further calls.
template <typename W>
W* place(W* widget, const char* name, const QRect& rect)
{
    widget->setObjectName(name);
    widget->setGeometry(rect);
    return widget;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                           const QRect& rect, const QString& hint = {})
{
    auto* b = place(new QPushButton(caption, parent), name, rect);
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    // TabFocus means a mouse click on the button does not take keyboard focus away from the
    // current control.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Labels size themselves to their text from the given top-left corner.
inline QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(left, top);
    l->adjustSize();
    return l;
}

} // namespace lw::layout
