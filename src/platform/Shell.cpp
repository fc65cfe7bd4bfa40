/*
 * Starts desktop programs without waiting for them: a document through an opener program held in a
 * function-local static that setOpenProgram replaces, and the first calculator found on the search
 * path.
 */
#include "platform/Shell.h"

#include <QProcess>
#include <QStandardPaths>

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

QString openCalculator()
{
    // Tried in this order; the first one found is started and its full path is returned.
    for (const char *name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {});
            return program;
        }
    }
    return QString();
}

} // namespace Shell
