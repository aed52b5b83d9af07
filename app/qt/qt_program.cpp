#include "app/qt/qt_program.h"

#include <QByteArray>
#include <QString>

namespace qthost {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, std::optional<double> scale)
{
    prepareProcess();
    // Qt scales the whole program, and the host draws the pictures from their 2x renderings above a
    // ratio of 1, so nothing is enlarged pixel by pixel.
    if (scale)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
    auto app = std::make_unique<QApplication>(argc, argv);
    app->setApplicationName(QStringLiteral("rinne-rescue"));
    app->setDesktopFileName(QStringLiteral(RINNE_APP_ID));
    app->setQuitOnLastWindowClosed(false);
    installGameFonts();
    return app;
}

} // namespace qthost
