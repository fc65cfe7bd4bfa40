#include "platform/Shell.h"

#include <QProcess>

namespace {
QString &openProgram()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}
} // namespace

namespace Shell {

void openDocument(const QString &fileName)
{
    QProcess::startDetached(openProgram(), {fileName});
}

void setOpenProgram(const QString &program)
{
    openProgram() = program;
}

} // namespace Shell
