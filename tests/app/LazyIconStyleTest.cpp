// The program's style reads standard icons only when they are drawn, and draws them exactly
// as the platform's style does.

#include "app/LazyIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace {

QImage drawn(const QIcon &icon, int side, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(side, side), mode).toImage();
}

} // namespace

TEST(LazyIconStyle, StandardIconsLookAsThePlatformStyleDrawsThem)
{
    LazyIconStyle lazy;
    QStyle *platform = QApplication::style();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton, QStyle::SP_DialogSaveButton,
          QStyle::SP_DialogResetButton, QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogCloseButton}) {
        SCOPED_TRACE(int(which));
        const QIcon mine = lazy.standardIcon(which);
        const QIcon theirs = platform->standardIcon(which);
        ASSERT_FALSE(mine.isNull());
        EXPECT_EQ(mine.availableSizes(), theirs.availableSizes());
        for (const int side : {16, 20, 32})
            EXPECT_EQ(drawn(mine, side), drawn(theirs, side)) << side << " pixels";
        EXPECT_EQ(drawn(mine, 20, QIcon::Disabled), drawn(theirs, 20, QIcon::Disabled));
    }
}

TEST(LazyIconStyle, AnIconCopiedBeforeItsStyleGoesStaysSafe)
{
    QIcon kept;
    {
        LazyIconStyle lazy;
        kept = lazy.standardIcon(QStyle::SP_DialogOkButton);
    }
    // The style that would read it is gone: nothing to draw, and no crash.
    EXPECT_TRUE(drawn(kept, 16).isNull());
}
