#pragma once
// Drives the modal windows a form opens while a test waits in its exec(): act runs on the
// first modal window that is not `over` (the form the test itself shows modally), once it
// is active, from the event loop.

#include <QWidget>
#include <functional>

void whenModal(const std::function<void(QWidget *)> &act, const QWidget *over = nullptr);
