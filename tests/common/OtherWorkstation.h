#pragma once
// A second workstation in the test's process, under the same login: its own dCorvane
// connection on the test's database, and so its own pending lines, as another running
// copy of the program has. at() runs code there: the program's routines and forms find
// dCorvane by name, and while the code runs that name stands for this workstation's
// connection. A form made there is used, and destroyed, there too.

#include <QString>
#include <functional>

class OtherWorkstation {
public:
    explicit OtherWorkstation(const QString &databaseFile);
    ~OtherWorkstation();
    OtherWorkstation(const OtherWorkstation &) = delete;
    OtherWorkstation &operator=(const OtherWorkstation &) = delete;

    void at(const std::function<void()> &work);
};
