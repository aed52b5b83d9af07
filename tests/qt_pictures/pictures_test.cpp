// The pictures as the program ships them: every catalogued GIF decodes with the toolkit at the size
// the catalogue gives, also as drawn on a HiDPI screen, every picture a screen names is built in, and
// the asset list agrees.

#include "app/qt/qt_host.h"
#include "app/screen_list.h"
#include "runtime/picture.h"
#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Decoding GIFs needs the image-format plugins, which need an application object.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_qt_pictures";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

TEST(QtPictures, EveryCataloguedPictureDecodesAtItsCataloguedSize)
{
    ensureApplication();
    ASSERT_FALSE(rt::pictureCatalogue().empty());
    for (const rt::PictureInfo& info : rt::pictureCatalogue()) {
        SCOPED_TRACE(info.name);
        const QImage image(QStringLiteral(":/pictures/%1.gif").arg(QString::fromStdString(info.name)));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), info.widthPx);
        EXPECT_EQ(image.height(), info.heightPx);
    }
}

// On a screen of more than one device pixel per pixel the 2x rendering is drawn, at the same size in
// pixels; a ratio between 1 and 2 reduces it rather than enlarging the 1x one. A picture drawn again in
// another language takes the place of the original in the same layout, so it has the original's size.
TEST(QtPictures, EveryPictureKeepsItsSizeAndGainsPixelsOnHiDpiScreensInEveryLanguage)
{
    ensureApplication();
    const struct {
        qreal screenRatio;
        int scale;
    } cases[] = {{1.0, 1}, {1.25, 2}, {2.0, 2}, {3.0, 2}};
    for (const rt::Language* language : rt::builtInLanguages()) {
        for (const auto& c : cases) {
            for (const rt::PictureInfo& info : rt::pictureCatalogue()) {
                SCOPED_TRACE(language->pictureName(info.name) + " on a screen of ratio " +
                             std::to_string(c.screenRatio));
                const QPixmap drawn = qthost::loadPicture(&info, c.screenRatio, *language);
                EXPECT_EQ(drawn.devicePixelRatio(), c.scale);
                EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(info.widthPx, info.heightPx));
                EXPECT_EQ(drawn.size(), QSize(info.widthPx * c.scale, info.heightPx * c.scale));
            }
        }
    }
}

// A layout that names a picture which is not built in stops the program when the screen is built, so
// building every screen once proves that all of them will find their pictures.
TEST(QtPictures, EveryScreenFindsItsPictures)
{
    for (const rt::ScreenEntry& entry : rinne::gameScreens()) {
        SCOPED_TRACE(entry.name);
        rt::Simulation sim(rinne::gameScreens());
        sim.start(entry.name);
        EXPECT_TRUE(sim.isLoaded(entry.name));
    }
}

// The asset list that comes with the pictures gives name, width and height of each.
TEST(QtPictures, AssetListAgreesWithTheCatalogue)
{
    const std::filesystem::path list =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "assets" / "pictures" / "pictures.tsv";
    if (!std::filesystem::exists(list))
        GTEST_SKIP() << "no " << list;
    std::ifstream in(list);
    std::string row;
    int rows = 0;
    while (std::getline(in, row)) {
        if (row.empty())
            continue;
        SCOPED_TRACE(row);
        std::istringstream fields(row);
        std::string name;
        int widthPx = 0;
        int heightPx = 0;
        ASSERT_TRUE(std::getline(fields, name, '\t') && fields >> widthPx >> heightPx);
        const rt::Picture picture = [&]() -> rt::Picture {
            for (const rt::PictureInfo& info : rt::pictureCatalogue()) {
                if (info.name == name)
                    return &info;
            }
            return nullptr;
        }();
        ASSERT_NE(picture, nullptr) << name << " is listed but not built in";
        EXPECT_EQ(picture->widthPx, widthPx);
        EXPECT_EQ(picture->heightPx, heightPx);
        ++rows;
    }
    EXPECT_EQ(static_cast<std::size_t>(rows), rt::pictureCatalogue().size()) << "pictures built in but not listed";
}

} // namespace
