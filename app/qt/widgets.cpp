#include "app/qt/widgets.h"

#include "app/qt/accessibility.h"
#include "app/qt/keyboard.h"
#include "app/qt/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

namespace qthost {

QRect pixelRect(const rt::Rect& twips)
{
    const rt::Rect r = rt::toPixels(twips);
    return {r.left, r.top, r.width, r.height};
}

void setColour(QWidget& widget, QPalette::ColorRole role, const rt::Colour& colour)
{
    const QColor wanted = colour ? toQColor(*colour) : QApplication::palette().color(role);
    if (widget.palette().color(role) == wanted)
        return; // the typing timer re-syncs a label fifty times a second
    QPalette palette = widget.palette();
    palette.setColor(role, wanted);
    widget.setPalette(palette);
}

QString designFontFamily()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QFont designFont(const rt::Font& size)
{
    // The design face by way of its substitutes (installGameFonts): Qt would otherwise search
    // fontconfig's aliases for a family this machine does not have, a fifth of the start-up time.
    QFont font;
    font.setFamilies(QFont::substitutes(designFontFamily()));
    font.setPixelSize(size.pixels());
    font.setWeight(QFont::Normal);
    return font;
}

QColor toQColor(const rt::Rgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

// --- Window -------------------------------------------------------------------------------------

GameWindow::GameWindow(QtHost& host, rt::Screen& screen) : QWidget(nullptr), m_host(host), m_screen(screen)
{
    const rt::WindowDesign& design = screen.window();
    setWindowTitle(QString::fromStdString(design.caption));
    if (design.border == rt::Border::Fixed) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(design.clientWidthPx, design.clientHeightPx);
    } else {
        setWindowFlags(Qt::Window);
        resize(design.clientWidthPx, design.clientHeightPx);
    }
    setAutoFillBackground(true);
    applyWindowState();
    setFocusPolicy(Qt::NoFocus);
    takeKeysOf(*this);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const std::optional<rt::Key> key = gameKey(*keyEvent);
    if (!key)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        event->accept(); // the game's key, not a shortcut's
        return true;
    }
    // A held key presses once; a release is no press (a push button would click on Space's release).
    if (type == QEvent::KeyPress && !keyEvent->isAutoRepeat() && m_live)
        m_host.manager().deliverKey(m_screen, *key);
    return true;
}

void GameWindow::followFocus()
{
    if (!m_live)
        return;
    if (!m_focusFrame) {
        m_focusFrame = new FocusFrame(*this);
        m_focusFrame->setObjectName(QStringLiteral("focusFrame"));
    }
    const rt::KeyFocus& focus = m_screen.keyFocus();
    QWidget* target = this;
    if (focus.stop() && focus.stop()->control) {
        if (QWidget* widget = m_host.widget(*focus.stop()->control))
            target = widget;
    }
    if (focus.stop() && QApplication::focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
    std::optional<QRect> around;
    if (focus.shown())
        around = target == this ? rect().adjusted(3, 3, -3, -3) : target->geometry();
    m_focusFrame->showAround(around);
}

void GameWindow::announce(const QString& text)
{
    if (!m_announcer) {
        m_announcer = new Announcer(*this);
        m_announcer->show();
    }
    m_announcer->say(text);
}

QString GameWindow::lastAnnounced() const
{
    return m_announcer ? m_announcer->accessibleName() : QString();
}

TypedLetters& GameWindow::typedLetters(const QFont& font)
{
    return m_typedLetters.try_emplace(font.key(), font).first->second;
}

void GameWindow::retire()
{
    m_live = false;
    hide();
}

void GameWindow::applyWindowState()
{
    setColour(*this, QPalette::Window, m_screen.backColor());
    setVisible(m_screen.visible());
}

void GameWindow::mousePressEvent(QMouseEvent*)
{
    m_router.press();
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_router.release(*this, event);
}

void GameWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_router.doubleClick();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The screen decides: the close box unloads it, and the host then takes the window away.
    event->ignore();
    if (m_live)
        m_host.manager().requestClose(m_screen);
}

// --- Clicks on the window, labels and images ---------------------------------------------------

void ClickRouter::release(QWidget& widget, QMouseEvent* event)
{
    if (m_swallowRelease) {
        m_swallowRelease = false; // the release that ends a double click
        return;
    }
    if (m_window.isLive() && event->button() == Qt::LeftButton && widget.rect().contains(event->position().toPoint()))
        m_window.host().manager().deliverClick(m_window.screen(), m_control);
}

void ClickRouter::doubleClick()
{
    m_swallowRelease = true;
    if (m_window.isLive())
        m_window.host().manager().deliverDblClick(m_window.screen(), m_control);
}

// --- Button -------------------------------------------------------------------------------------

ButtonWidget::ButtonWidget(GameWindow& window, rt::CommandButton& button) : QPushButton(&window), m_button(button)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    // A fast double click gives two clicked signals: QPushButton treats the second press as a press.
    connect(this, &QPushButton::clicked, this, [&window, &button] {
        if (window.isLive())
            window.host().manager().deliverClick(window.screen(), &button);
    });
    sync();
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ButtonWidget::sync()
{
    const rt::Rect& r = m_button.rect();
    setGeometry(pixelRect(r));
    setText(QString::fromStdString(m_button.caption()));
    if (!m_appliedFont || *m_appliedFont != m_button.font()) {
        m_appliedFont = m_button.font();
        setFont(m_button.font().isDefault() ? QApplication::font() : designFont(m_button.font()));
    }
    setEnabled(m_button.isEnabled());
    setVisible(m_button.visible());
}

// --- Image --------------------------------------------------------------------------------------

ImageWidget::ImageWidget(GameWindow& window, rt::Image& image)
    : QWidget(&window), m_window(window), m_image(image), m_router(window, &image)
{
    sync();
}

void ImageWidget::sync()
{
    setGeometry(pixelRect(m_image.rect()));
    setAttribute(Qt::WA_TransparentForMouseEvents, m_image.letsClicksThrough());
    setVisible(m_image.visible());
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (!m_window.isLive() || !m_image.picture())
        return;
    QPainter painter(this);
    // On a screen of a ratio other than 1 or 2 the picture is scaled: smoothly, not by repeating pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_window.host().pixmap(m_image.picture()));
}

// --- Line ---------------------------------------------------------------------------------------

LineWidget::LineWidget(GameWindow& window, rt::Line& line) : QWidget(&window), m_window(window), m_line(line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void LineWidget::sync()
{
    const rt::Rect span = m_line.inPixels().span;
    // A pixel to spare right and below, where the pen's last pixel may fall.
    setGeometry(span.left, span.top, span.width + 1, span.height + 1);
    setVisible(m_line.visible());
    update();
}

void LineWidget::paintEvent(QPaintEvent*)
{
    if (!m_window.isLive())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    const rt::Line::InPixels line = m_line.inPixels();
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

} // namespace qthost
