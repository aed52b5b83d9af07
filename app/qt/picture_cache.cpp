#include "app/qt/picture_cache.h"

#include "runtime/check.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTimer>

namespace qthost {
namespace {

QString resourcePath(const rt::PictureInfo& picture, int scale, const rt::Language& language = rt::japanese())
{
    const QString name = QString::fromStdString(language.pictureName(picture.name));
    if (scale == 1)
        return QStringLiteral(":/pictures/%1.gif").arg(name);
    return QStringLiteral(":/pictures/%1@%2x.gif").arg(name).arg(scale);
}

} // namespace

PictureCache::PictureCache()
{
    // Not the 2x set: looking a file up reads its first bytes, and the 2x set would then take its place
    // in memory (a megabyte) on every screen; tests/qt_pictures proves it complete instead.
    for (const rt::PictureInfo& info : rt::pictureCatalogue()) {
        for (const rt::Language* language : rt::builtInLanguages()) {
            RT_CHECK(QFile::exists(resourcePath(info, 1, *language)), "picture %s is missing from the program",
                     language->pictureName(info.name).c_str());
        }
    }
}

QPixmap loadPicture(rt::Picture picture, qreal devicePixelRatio, const rt::Language& language)
{
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QString path = resourcePath(*picture, scale, language);
    // Not QPixmap(path): that keeps a copy in QPixmapCache, up to ten megabytes of pictures the host
    // has already let go.
    QPixmap decoded = QPixmap::fromImage(QImage(path));
    RT_CHECK(!decoded.isNull(), "picture %s does not decode", qPrintable(path));
    decoded.setDevicePixelRatio(scale);
    return decoded;
}

QPixmap PictureCache::pixmap(rt::Picture picture)
{
    auto found = m_pixmaps.find(picture);
    if (found == m_pixmaps.end()) {
        // The highest ratio of all screens: a window moved to a lower one draws the picture reduced,
        // which stays sharp, where the other way round it would blur.
        found = m_pixmaps.insert(picture, loadPicture(picture, qApp->devicePixelRatio(), *m_language));
    }
    return *found;
}

void PictureCache::setLanguage(const rt::Language& language)
{
    if (m_language == &language)
        return;
    m_language = &language;
    m_pixmaps.clear();
}

void PictureCache::keepOnly(const QSet<rt::Picture>& wanted)
{
    for (auto it = m_pixmaps.begin(); it != m_pixmaps.end();)
        it = wanted.contains(it.key()) ? std::next(it) : m_pixmaps.erase(it);
    if (!m_decodingAhead)
        return;
    const bool idle = m_toDecode.isEmpty();
    m_toDecode.clear();
    for (rt::Picture picture : wanted) {
        if (!m_pixmaps.contains(picture))
            m_toDecode << picture;
    }
    if (idle && !m_toDecode.isEmpty())
        QTimer::singleShot(0, this, &PictureCache::decodeNext);
}

void PictureCache::decodeNext()
{
    if (m_toDecode.isEmpty())
        return;
    pixmap(m_toDecode.takeFirst());
    // One at a time, so that a click or a tick waits for one picture at most.
    if (!m_toDecode.isEmpty())
        QTimer::singleShot(0, this, &PictureCache::decodeNext);
}

} // namespace qthost
