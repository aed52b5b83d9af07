// The yardstick for the game's start-up: the least a Qt 6 program does to put a window like the title
// screen on the screen. Quits after the window's first paint.

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(593, 477);
    window.setWindowTitle(QStringLiteral("メインタイトル"));
    QLabel title(QStringLiteral("リンネの救出ミッション"), &window);
    QFont font(QStringLiteral("Ume P Gothic"));
    font.setPixelSize(37);
    title.setFont(font);
    title.setGeometry(72, 72, 489, 49);
    window.show();
    return app.exec();
}
