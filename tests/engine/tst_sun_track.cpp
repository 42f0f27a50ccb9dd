// The Sun's track over many days: asked day after day, it keeps computing the Sun's daily places
// as it goes, and must give at every instant what a track made for that instant gives. Run under
// the sanitizers, this also shows that growing the list of places never leaves a read of a place
// that has moved.
#include "sun_track.h"

#include <QTest>

using orvaline::GeoPosition;
using orvaline::SunTrack;

class TestSunTrack : public QObject {
    Q_OBJECT

private slots:
    void askedDayAfterDay_data();
    void askedDayAfterDay();
};

void TestSunTrack::askedDayAfterDay_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("origin"); // POSIX seconds

    QTest::newRow("Paris from 01/06/2027") << 48.8534 << 2.3488 << 1811887200.0;
    QTest::newRow("Tromsø from 01/12/2027") << 69.6496 << 18.957 << 1827698400.0;
    QTest::newRow("Ushuaia from 01/01/1900") << -54.8019 << -68.303 << -2208973392.0;
}

void TestSunTrack::askedDayAfterDay() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, origin);

    SunTrack track(GeoPosition{latitude, longitude});
    // Well past the room the track sets aside at first, so that its list grows more than once.
    for (int day = 0; day < 70; ++day) {
        const double instant = origin + 86400.0 * day + 30000.0;
        SunTrack fresh(GeoPosition{latitude, longitude});
        QCOMPARE(track.heightAboveHorizon(instant), fresh.heightAboveHorizon(instant));
    }
}

QTEST_GUILESS_MAIN(TestSunTrack)
#include "tst_sun_track.moc"
