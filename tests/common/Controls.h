#pragma once
// Finding a form's controls the way the tests drive them: by their object names.

#include <QPalette>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// The control of class T named `name` inside `form`. A name the form lacks ends the test
// program at once, naming the control, so no test goes on with a null pointer.
template <class T> T *child(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Whether box is painted as a box that cannot be typed in: grey, the window's colour, in
// the colours it shows now (disabled or not).
inline bool looksUntypeable(const QWidget *box)
{
    const QPalette &colours = box->palette();
    return colours.color(box->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base) ==
           colours.color(QPalette::Active, QPalette::Window);
}
