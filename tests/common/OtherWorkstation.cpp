#include "OtherWorkstation.h"

#include "platform/Database.h"

namespace {

const QString Name = QStringLiteral("secondWorkstation");

// The two connections change places for as long as it lives, exceptions included.
struct Swapped {
    Swapped() { Database::swap(ConnectionName::Main, Name); }
    ~Swapped() { Database::swap(ConnectionName::Main, Name); }
};

} // namespace

OtherWorkstation::OtherWorkstation(const QString &databaseFile)
{
    Database::open(Name, databaseFile);
}

OtherWorkstation::~OtherWorkstation()
{
    Database::close(Name);
}

void OtherWorkstation::at(const std::function<void()> &work)
{
    const Swapped swapped;
    work();
}
