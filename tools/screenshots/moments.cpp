// Moments in play: a game reached through its warp button, a few moves made by clicks as a player makes
// them, and the window grabbed once it has come to rest. The moments are a table the browser tests
// share (tests/web/moments.json), so the page plays the same clicks at the same seed and its shot is
// compared with this one:
//
//   {"moments": [{"screen": "ninepazzle", "warp": "warpbutton3", "file": "moment-ninepazzle.png",
//                 "steps": [{"wait": "Image3", "shown": false}, {"click": "puzmove(5)"}, ...]}]}
//
// A moment may name a slower "speed" than the shots' own, where what it shows lasts only a few seconds
// of game time. A click waits until its control shows (and a button is enabled); a wait waits until the control is
// shown or hidden ("shown"), a label's caption reads "caption", or a picture control shows "picture"
// ("" for none). A message box is closed as soon as it opens.

#include "tools/screenshots/game_session.h"

#include "app/qt/widgets.h"
#include "runtime/controls.h"
#include "runtime/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace shots {
namespace {

rt::Control* controlNamed(const rt::Screen& screen, const QString& name)
{
    for (rt::Control* control : screen.controls()) {
        if (QString::fromStdString(control->displayName()) == name)
            return control;
    }
    return nullptr;
}

bool clickable(const rt::Control& control)
{
    if (!control.visible())
        return false;
    if (control.kind() == rt::ControlKind::CommandButton)
        return static_cast<const rt::CommandButton&>(control).isEnabled();
    return true;
}

bool holds(const rt::Control& control, const QJsonObject& step)
{
    if (step.contains("picture")) {
        if (control.kind() != rt::ControlKind::Image)
            return false;
        const rt::Picture picture = static_cast<const rt::Image&>(control).picture();
        return QString::fromStdString(picture ? picture->name : std::string()) == step["picture"].toString();
    }
    if (step.contains("caption")) {
        return control.kind() == rt::ControlKind::Label &&
               QString::fromStdString(static_cast<const rt::Label&>(control).caption()) == step["caption"].toString();
    }
    return control.visible() == step["shown"].toBool(true);
}

// A button pressed, or a press and release at the middle of a label or picture, as the mouse does it.
void click(Game& game, const rt::Control& control)
{
    QWidget* widget = game.host.widget(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return;
    }
    const QPointF centre = QRectF(widget->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

bool play(Game& game, rt::Screen& screen, const QJsonObject& step)
{
    const bool clicks = step.contains("click");
    const QString name = step[clicks ? "click" : "wait"].toString();
    const rt::Control* control = controlNamed(screen, name);
    if (!control) {
        std::fprintf(stderr, "rinne-screenshots: %s has no control %s\n", screen.name().c_str(), qPrintable(name));
        return false;
    }
    if (!waitUntil([&] { return clicks ? clickable(*control) : holds(*control, step); })) {
        std::fprintf(stderr, "rinne-screenshots: on %s, %s never came\n", screen.name().c_str(),
                     qPrintable(QJsonDocument(step).toJson(QJsonDocument::Compact)));
        return false;
    }
    if (clicks)
        click(game, *control);
    return true;
}

bool shoot(const QJsonObject& moment, const QDir& out)
{
    const std::string screenName = moment["screen"].toString().toStdString();
    Game game("warpzone", moment["speed"].toDouble(shotSpeed));
    const rt::Control* warp = controlNamed(*game.manager.loaded("warpzone"), moment["warp"].toString());
    if (!warp) {
        std::fprintf(stderr, "rinne-screenshots: no warp button %s\n", qPrintable(moment["warp"].toString()));
        return false;
    }
    click(game, *warp);
    rt::Screen* screen = game.shown();
    if (!screen || screen->name() != screenName) {
        std::fprintf(stderr, "rinne-screenshots: %s does not lead to %s\n", qPrintable(moment["warp"].toString()),
                     screenName.c_str());
        return false;
    }
    for (const QJsonValue step : moment["steps"].toArray()) {
        if (!play(game, *screen, step.toObject()))
            return false;
    }
    return grabWindow(game, *screen, moment["file"].toString().toUtf8().constData(), out);
}

} // namespace

int shootMoments(const QString& momentsFile, const QDir& out)
{
    QFile file(momentsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rinne-screenshots: cannot read %s\n", qPrintable(momentsFile));
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
    if (table.isNull()) {
        std::fprintf(stderr, "rinne-screenshots: %s: %s\n", qPrintable(momentsFile), qPrintable(error.errorString()));
        return 1;
    }
    // Boxes say what happened and wait for OK; the moments only need them gone.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(20);
    int failures = 0;
    for (const QJsonValue moment : table["moments"].toArray())
        failures += !shoot(moment.toObject(), out);
    return failures;
}

} // namespace shots
