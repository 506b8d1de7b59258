// Draws the program's built-in pictures and writes them under <output>/image/.
//
//   maravane-render-images <resource root>
//
// Every icon is drawn on a 100 x 100 canvas that is scaled to the size of the file, so
// one drawing serves all sizes of a family. The hot, disabled and inactive variants are
// derived from the normal picture. Runs without a display (Qt's "offscreen" platform).

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Drawing = std::function<void(QPainter&)>;

// Selects the per-pixel transform that applyVariant runs after drawing. Normal keeps the picture
// exactly as drawn.
enum class Variant { Normal, Hot, Disabled, Inactive };

// ---------------------------------------------------------------------------------------
// Colour variants

QRgb greyOf(QRgb px) {
    // qGray weights the channels as (11 r + 16 g + 5 b) / 32, so pure red (255, 0, 0) becomes grey
    // 87. Alpha is kept, so the soft antialiased edges stay soft.
    const int grey = qGray(px);
    return qRgba(grey, grey, grey, qAlpha(px));
}

// Lighter, slightly warmer colours for the button under the mouse.
QRgb hotOf(QRgb px) {
    // Moves each channel a quarter of the way towards 255, then adds 12 and clamps. For example, 0
    // becomes 0 + 63 + 12 = 75, 100 becomes 100 + 38 + 12 = 150, and 240 becomes 255. Alpha is
    // unchanged, so transparent pixels stay transparent.
    auto lift = [](int c) { return std::min(255, c + (255 - c) * 25 / 100 + 12); };
    return qRgba(lift(qRed(px)), lift(qGreen(px)), lift(qBlue(px)), qAlpha(px));
}

// Greyed, washed out and half transparent.
QRgb disabledOf(QRgb px) {
    // Maps grey 0..255 into the narrow band 110..230, so black becomes 110 and white becomes 230.
    // Alpha is scaled to 45 %, so a fully opaque pixel ends at alpha 114 (255 * 45 / 100).
    const int grey = 110 + qGray(px) * 120 / 255;
    return qRgba(grey, grey, grey, qAlpha(px) * 45 / 100);
}

// Greyed at a lower contrast, fully opaque (tray icon while reminding is stopped).
QRgb inactiveOf(QRgb px) {
    // qGray of an already grey pixel returns the same grey, so this is qGray(px) squeezed into
    // 70..220. Black becomes 70 and white becomes 70 + 150 = 220.
    const int grey = 70 + qGray(greyOf(px)) * 150 / 255;
    return qRgba(grey, grey, grey, qAlpha(px));
}

// Normal returns the input untouched. Every other variant works on a converted copy, pixel by
// pixel.
QImage applyVariant(const QImage& source, Variant variant) {
    if (variant == Variant::Normal) {
        return source;
    }
    // Format_ARGB32 guarantees that each scanline is an array of non-premultiplied QRgb values.
    // The reinterpret_cast and the qRed/qAlpha arithmetic below depend on that. render already
    // produces this format.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            switch (variant) {
                case Variant::Hot:
                    line[x] = hotOf(line[x]);
                    break;
                case Variant::Disabled:
                    line[x] = disabledOf(line[x]);
                    break;
                case Variant::Inactive:
                    line[x] = inactiveOf(line[x]);
                    break;
                // Listed only so that every enumerator is handled. Normal never gets here because
                // of the early return.
                case Variant::Normal:
                    break;
            }
        }
    }
    return image;
}

// Starts from a fully transparent canvas and scales the painter so that 100 drawing units span the
// whole image. At 24 px the factor is 0.24, so (50, 50) lands on pixel (12, 12) and a 3.5-unit
// outline becomes 0.84 px wide. The catalogue always passes equal width and height, so drawings
// are never stretched.
QImage render(const Drawing& drawing, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(width / 100.0, height / 100.0);
    drawing(painter);
    // Ends painting before the image is returned, so no painter is still bound to the image that
    // leaves the function.
    painter.end();
    return image;
}

// ---------------------------------------------------------------------------------------
// Shared shapes (100 x 100 canvas)

QPen outline(const QColor& colour, double width) {
    // Round joins and caps keep thick strokes from forming spikes at sharp corners, such as the
    // star tips, the tick and the polygon arrows.
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Builds 2 * points vertices that alternate between the outer and inner radius, each step turning
// 180 / points degrees. With 5 points the steps are 36°: outer at -90°, inner at -54°, outer at
// -18°, and so on. Because y grows downwards, the default turn of -90 puts the first tip straight
// up. A turn of 0, used for the four-point sparkles, puts the tips at right, down, left and up.
QPainterPath star(QPointF centre, double outer, double inner, int points, double turn = -90) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = qDegreesToRadians(turn + i * 180.0 / points);
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// The painting order builds the overlap: wings first, then the stinger, then the body covering the
// wing bases and the stinger root, and the head last. Each wing's translate/rotate sits inside
// save/restore so the transforms do not pile up.
void drawBee(QPainter& p) {
    // Wings behind the body.
    p.setPen(outline(QColor(70, 110, 150), 3));
    p.setBrush(QColor(205, 232, 255, 235));
    p.save();
    p.translate(40, 30);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 17, 12);
    p.restore();
    p.save();
    p.translate(58, 27);
    p.rotate(20);
    p.drawEllipse(QPointF(0, 0), 15, 11);
    p.restore();

    // Stinger.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10));
    // The stinger triangle reaches from x 4 to 16, and the body ellipse starts at x 10, so the
    // body hides the stinger's base.
    p.drawPolygon(QPolygonF({QPointF(4, 62), QPointF(16, 56), QPointF(16, 68)}));

    // Striped body.
    QPainterPath body;
    body.addEllipse(QRectF(10, 40, 62, 44));
    QLinearGradient gold(0, 40, 0, 84);
    gold.setColorAt(0, QColor(255, 215, 60));
    gold.setColorAt(1, QColor(235, 160, 10));
    p.setBrush(gold);
    p.drawPath(body);
    p.save();
    // The stripe rectangles run from y 30 to 90, taller than the body (40..84). Clipping to the
    // body path trims them to the oval, and restore lifts the clip before the outline is drawn.
    p.setClipPath(body);
    p.setBrush(QColor(35, 25, 10));
    p.drawRect(QRectF(28, 30, 9, 60));
    p.drawRect(QRectF(46, 30, 9, 60));
    p.restore();
    // The outline is stroked again with no brush so that it lies on top of the stripe ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(60, 40, 5), 3.5));
    p.drawPath(body);

    // Head, eye and antennae.
    p.setPen(outline(QColor(35, 25, 10), 3));
    p.drawLine(QPointF(80, 50), QPointF(86, 32));
    p.drawLine(QPointF(84, 52), QPointF(95, 38));
    // The head disc (centre (80, 62), radius 14) is drawn after the antennae. Both antenna roots,
    // (80, 50) and (84, 52), lie inside it, so their lower ends are hidden. The knobs sit on the
    // antenna tips.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 25, 10));
    p.drawEllipse(QPointF(86, 31), 3.5, 3.5);
    p.drawEllipse(QPointF(95, 37), 3.5, 3.5);
    p.drawEllipse(QPointF(80, 62), 14, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(85, 58), 4, 4);
}

// Every pen width is a fraction of the radius, so the face looks the same at any size; at radius
// 36 the rim is 6.48, the ticks 2.52 and the hands 5.04 wide. The highlight gradient is centred a
// third of the radius up and to the left, which gives the face a top-left light.
void drawClockFace(QPainter& p, QPointF centre, double radius, const QColor& rim) {
    QRadialGradient face(centre + QPointF(-radius / 3, -radius / 3), radius * 1.4);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(220, 228, 240));
    p.setPen(outline(rim, radius * 0.18));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    p.setPen(outline(QColor(90, 100, 115), radius * 0.07));
    // Steps by 3 hours, so only four ticks are drawn (12, 3, 6 and 9). The direction (sin, -cos)
    // makes hour 0 point up on a y-down canvas. Each tick runs from 68 % to 82 % of the radius,
    // inside the rim.
    for (int hour = 0; hour < 12; hour += 3) {
        const double angle = qDegreesToRadians(hour * 30.0);
        const QPointF dir(std::sin(angle), -std::cos(angle));
        p.drawLine(centre + dir * radius * 0.68, centre + dir * radius * 0.82);
    }
    p.setPen(outline(QColor(30, 35, 45), radius * 0.14));
    // The minute hand points up at 0.6 r and the hour hand right at 0.45 r, so the face always
    // shows three o'clock.
    p.drawLine(centre, centre + QPointF(0, -radius * 0.6));
    p.drawLine(centre, centre + QPointF(radius * 0.45, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 35, 45));
    p.drawEllipse(centre, radius * 0.09, radius * 0.09);
}

// A 25-radius disc in the lower right (47..97) that overlaps the clock face. Its white rim
// separates it from the face, and the rim still stays inside the 100-unit canvas.
void drawBadge(QPainter& p, const QColor& colour) {
    p.setPen(outline(Qt::white, 4));
    p.setBrush(colour);
    p.drawEllipse(QPointF(72, 72), 25, 25);
}

void drawClockWithTick(QPainter& p) {
    drawClockFace(p, QPointF(42, 42), 36, QColor(45, 85, 150));
    drawBadge(p, QColor(40, 160, 60));
    p.setPen(outline(Qt::white, 8));
    p.setBrush(Qt::NoBrush);
    // The tick is drawn as a thick open polyline inside the badge. NoBrush keeps the open shape
    // from being filled.
    p.drawPolyline(QPolygonF({QPointF(60, 73), QPointF(69, 82), QPointF(85, 62)}));
}

void drawClockWithCross(QPainter& p) {
    drawClockFace(p, QPointF(42, 42), 36, QColor(45, 85, 150));
    drawBadge(p, QColor(205, 40, 40));
    p.setPen(outline(Qt::white, 8));
    // The two diagonals span the square 62..82, centred on the badge centre (72, 72).
    p.drawLine(QPointF(62, 62), QPointF(82, 82));
    p.drawLine(QPointF(82, 62), QPointF(62, 82));
}

// Parts are painted back to front: steam, saucer, handle, body, coffee. The handle ring is drawn
// before the body so that the body hides its left half.
void drawCup(QPainter& p) {
    // Steam.
    p.setPen(outline(QColor(150, 150, 160), 4));
    p.setBrush(Qt::NoBrush);
    // Three S-shaped curves at x 30, 44 and 58, each rising from y 34 to y 8.
    for (int i = 0; i < 3; ++i) {
        const double x = 30 + i * 14;
        QPainterPath steam(QPointF(x, 34));
        steam.cubicTo(QPointF(x - 7, 26), QPointF(x + 7, 18), QPointF(x, 8));
        p.drawPath(steam);
    }
    // Saucer.
    p.setPen(outline(QColor(60, 80, 90), 3));
    p.setBrush(QColor(225, 232, 236));
    p.drawEllipse(QRectF(8, 80, 78, 14));
    // Handle.
    p.setPen(outline(QColor(20, 100, 115), 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(64, 46, 24, 22));
    // Cup body.
    QPainterPath cup(QPointF(14, 40));
    cup.lineTo(78, 40);
    cup.cubicTo(QPointF(78, 70), QPointF(66, 86), QPointF(46, 86));
    // The body is a straight rim at y 40 followed by two cubic curves that meet at the bottom
    // point (46, 86).
    cup.cubicTo(QPointF(26, 86), QPointF(14, 70), QPointF(14, 40));
    QLinearGradient teal(14, 0, 78, 0);
    teal.setColorAt(0, QColor(60, 175, 185));
    teal.setColorAt(1, QColor(25, 115, 130));
    p.setPen(outline(QColor(15, 75, 85), 3));
    p.setBrush(teal);
    p.drawPath(cup);
    // Coffee.
    p.setBrush(QColor(110, 60, 25));
    // The coffee ellipse (x 16..76, y 36..46) is drawn last, over the rim line. It still uses the
    // body's dark teal outline pen.
    p.drawEllipse(QRectF(16, 36, 60, 10));
}

void drawEye(QPainter& p) {
    // Two quadratic curves from (6, 50) to (94, 50) with control points at y 6 and y 94 form the
    // almond. Its top and bottom reach y 28 and y 72.
    QPainterPath eye(QPointF(6, 50));
    eye.quadTo(QPointF(50, 6), QPointF(94, 50));
    eye.quadTo(QPointF(50, 94), QPointF(6, 50));
    p.setPen(outline(QColor(40, 55, 90), 5));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.save();
    // The iris, pupil and highlight are clipped to the almond so they can never paint outside the
    // lids.
    p.setClipPath(eye);
    QRadialGradient iris(QPointF(46, 46), 24);
    iris.setColorAt(0, QColor(90, 190, 230));
    iris.setColorAt(1, QColor(20, 95, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(50, 50), 20, 20);
    p.setBrush(QColor(15, 15, 25));
    p.drawEllipse(QPointF(50, 50), 9, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(44, 44), 4, 4);
    p.restore();
    // Lashes on the upper lid.
    p.setPen(outline(QColor(40, 55, 90), 4));
    for (double x : {26.0, 38.0, 50.0, 62.0, 74.0}) {
        // This is the exact upper-lid curve: with x = 6 + 88 t and y = 50 - 88 t(1 - t),
        // substituting u = 2t - 1 gives 50 - 22(1 - u²). For example, x = 50 gives 28 and x = 26
        // gives about 34.5.
        const double lid = 50 - 44 * (1 - std::pow((x - 50) / 44, 2)) / 2;
        // Lashes lean outwards by a quarter of their distance from the centre line. The lash at x
        // 26 ends at (20, 24.5), and the middle lash stays vertical.
        p.drawLine(QPointF(x, lid), QPointF(x + (x - 50) * 0.25, lid - 10));
    }
}

void drawStopwatch(QPainter& p) {
    // The face is centred at y 56 rather than 50 so that the crown and stem fit above it at y
    // 4..20.
    const QPointF centre(50, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 60));
    p.drawRoundedRect(QRectF(42, 4, 16, 10), 3, 3);
    p.drawRect(QRectF(46, 12, 8, 8));
    p.save();
    p.translate(80, 24);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-5, -5, 10, 9), 2, 2);
    p.restore();
    drawClockFace(p, centre, 38, QColor(30, 130, 70));
    // The part of the period already used.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 190, 100, 110));
    // Qt measures pie angles in 1/16 degree, with 0 at three o'clock and positive values
    // counter-clockwise. Starting at 90 * 16 (twelve o'clock) with a span of -130 * 16 sweeps 130°
    // clockwise. The translucent green lies over the face and hands.
    p.drawPie(QRectF(centre.x() - 30, centre.y() - 30, 60, 60), 90 * 16, -130 * 16);
}

void drawGear(QPainter& p) {
    QPainterPath gear;
    const QPointF centre(50, 50);
    const int teeth = 8;
    QPolygonF outlinePoints;
    for (int i = 0; i < teeth; ++i) {
        const double base = i * 360.0 / teeth;
        // Each of the 8 teeth, centred every 45°, adds four points: its flanks at ±14° on the root
        // radius 34 and its top at ±8° on the tip radius 46. That leaves a 17° gap of root circle
        // between neighbouring teeth.
        for (auto [offset, radius] : {std::pair{-14.0, 34.0}, std::pair{-8.0, 46.0},
                                      std::pair{8.0, 46.0}, std::pair{14.0, 34.0}}) {
            const double angle = qDegreesToRadians(base + offset);
            outlinePoints << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        }
    }
    gear.addPolygon(outlinePoints);
    // addPolygon leaves the subpath open. closeSubpath joins the last point to the first so the
    // stroke goes all the way round.
    gear.closeSubpath();
    gear.addEllipse(centre, 14, 14);
    // The hole circle lies inside the toothed outline. Odd-even filling leaves the overlap
    // unfilled, and the pen strokes both rims.
    gear.setFillRule(Qt::OddEvenFill);
    QLinearGradient steel(0, 0, 100, 100);
    steel.setColorAt(0, QColor(175, 185, 200));
    steel.setColorAt(1, QColor(90, 100, 118));
    p.setPen(outline(QColor(55, 62, 75), 3.5));
    p.setBrush(steel);
    p.drawPath(gear);
}

// Every coordinate and the pen width scale with size. At size 24 the pen is 4.8, the hook runs
// from (-9.6, -10.8) to (0, 7.2) relative to the centre, and the dot sits 17.3 below the centre
// with radius 3.1.
void drawQuestionMark(QPainter& p, QPointF centre, double size, const QColor& colour) {
    p.setPen(outline(colour, size * 0.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook(centre + QPointF(-size * 0.4, -size * 0.45));
    hook.cubicTo(centre + QPointF(-size * 0.4, -size * 1.05), centre + QPointF(size * 0.5, -size),
                 centre + QPointF(size * 0.4, -size * 0.45));
    hook.cubicTo(centre + QPointF(size * 0.3, -size * 0.05), centre + QPointF(0, 0),
                 centre + QPointF(0, size * 0.3));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre + QPointF(0, size * 0.72), size * 0.13, size * 0.13);
}

void drawHelpBook(QPainter& p) {
    // Pages, then the cover on top of them.
    p.setPen(outline(QColor(120, 120, 120), 2.5));
    p.setBrush(QColor(250, 250, 245));
    // The page block is offset right and down from the cover (22..86 against 14..78), so its edge
    // shows along the right and bottom of the cover.
    p.drawRoundedRect(QRectF(22, 12, 64, 80), 4, 4);
    QLinearGradient cover(0, 0, 100, 0);
    cover.setColorAt(0, QColor(55, 110, 200));
    cover.setColorAt(1, QColor(30, 70, 150));
    p.setPen(outline(QColor(20, 45, 100), 3));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(14, 6, 64, 82), 5, 5);
    p.setPen(outline(QColor(20, 45, 100), 3));
    // The vertical line at x 24 marks the spine on the cover.
    p.drawLine(QPointF(24, 8), QPointF(24, 86));
    drawQuestionMark(p, QPointF(51, 42), 24, Qt::white);
}

void drawDocument(QPainter& p) {
    QPolygonF page(
        {QPointF(20, 6), QPointF(62, 6), QPointF(82, 26), QPointF(82, 94), QPointF(20, 94)});
    p.setPen(outline(QColor(95, 100, 110), 3));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.setBrush(QColor(215, 220, 228));
    // The fold triangle is painted over the cut corner of the page polygon.
    p.drawPolygon(QPolygonF({QPointF(62, 6), QPointF(62, 26), QPointF(82, 26)}));
    p.setPen(outline(QColor(70, 110, 175), 4));
    // Gives five lines at y 40, 50.5, 61, 71.5 and 82; 10.5 is exact in binary, so 82 is still
    // reached. Only the last line (y > 80) stops at x 56, like the end of a paragraph.
    for (double y = 40; y <= 82; y += 10.5) {
        p.drawLine(QPointF(30, y), QPointF(y > 80 ? 56 : 72, y));
    }
}

void drawGlobe(QPainter& p) {
    const QPointF centre(50, 50);
    QPainterPath sphere;
    // The sphere path is used three times: as the fill, as the clip for land and grid, and as the
    // outline stroked last.
    sphere.addEllipse(centre, 44, 44);
    QRadialGradient sea(QPointF(36, 34), 70);
    sea.setColorAt(0, QColor(120, 195, 250));
    sea.setColorAt(1, QColor(25, 90, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(sphere);
    p.save();
    // The land shapes reach past the sphere, for example to x 96 against an edge at 94, and the
    // grid lines run edge to edge. The clip trims both to the disc.
    p.setClipPath(sphere);
    p.setBrush(QColor(70, 165, 70));
    QPainterPath land(QPointF(18, 24));
    land.cubicTo(QPointF(34, 10), QPointF(52, 22), QPointF(44, 36));
    land.cubicTo(QPointF(38, 48), QPointF(46, 62), QPointF(34, 72));
    land.cubicTo(QPointF(22, 66), QPointF(8, 46), QPointF(18, 24));
    p.drawPath(land);
    QPainterPath east(QPointF(60, 30));
    east.cubicTo(QPointF(78, 20), QPointF(96, 36), QPointF(88, 52));
    east.cubicTo(QPointF(80, 64), QPointF(72, 86), QPointF(62, 74));
    east.cubicTo(QPointF(56, 60), QPointF(66, 50), QPointF(60, 30));
    p.drawPath(east);
    p.setPen(outline(QColor(255, 255, 255, 150), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 18, 44);
    p.drawLine(QPointF(50, 6), QPointF(50, 94));
    p.drawLine(QPointF(6, 50), QPointF(94, 50));
    p.drawLine(QPointF(12, 30), QPointF(88, 30));
    p.drawLine(QPointF(12, 70), QPointF(88, 70));
    p.restore();
    // After restore removes the clip, the rim is stroked on top so that it covers the clipped
    // edges of the land and grid.
    p.setPen(outline(QColor(20, 60, 120), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sphere);
}

// This is the shared backing disc for the download and info pictures, which paint their white
// symbols on top of it.
void drawBlueDisc(QPainter& p) {
    QRadialGradient disc(QPointF(38, 34), 66);
    disc.setColorAt(0, QColor(100, 170, 245));
    disc.setColorAt(1, QColor(20, 80, 175));
    p.setPen(outline(QColor(15, 55, 130), 3.5));
    p.setBrush(disc);
    p.drawEllipse(QPointF(50, 50), 44, 44);
}

void drawDownloadDisc(QPainter& p) {
    drawBlueDisc(p);
    p.setPen(outline(QColor(15, 55, 130), 2));
    p.setBrush(Qt::white);
    // A downward arrow: a shaft from y 20 to 48, then a head widening to x 26..74, with its tip at
    // (50, 78).
    p.drawPolygon(QPolygonF({QPointF(41, 20), QPointF(59, 20), QPointF(59, 48), QPointF(74, 48),
                             QPointF(50, 78), QPointF(26, 48), QPointF(41, 48)}));
}

void drawInfo(QPainter& p) {
    drawBlueDisc(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 28), 8, 8);
    p.drawRoundedRect(QRectF(42, 42, 16, 38), 4, 4);
}

// Seven points with the tip at (8, 50), a head 72 units tall, and a shaft from y 35 to 65.
QPolygonF leftArrow() {
    return QPolygonF({QPointF(8, 50), QPointF(46, 14), QPointF(46, 35), QPointF(90, 35),
                      QPointF(90, 65), QPointF(46, 65), QPointF(46, 86)});
}

void drawArrow(QPainter& p, bool pointsLeft) {
    QPolygonF arrow = leftArrow();
    if (!pointsLeft) {
        for (QPointF& point : arrow) {
            // Mirrors about x = 50 to make the arrow point right. The tip (8, 50) becomes (92,
            // 50). The gradient is vertical, so the shading is unaffected.
            point.setX(100 - point.x());
        }
    }
    QLinearGradient green(0, 14, 0, 86);
    green.setColorAt(0, QColor(110, 200, 90));
    green.setColorAt(1, QColor(35, 130, 45));
    p.setPen(outline(QColor(25, 85, 30), 4));
    p.setBrush(green);
    p.drawPolygon(arrow);
}

void drawHome(QPainter& p) {
    p.setPen(outline(QColor(110, 80, 50), 3.5));
    p.setBrush(QColor(245, 228, 190));
    // The walls and door are painted first. The roof chevron is drawn after them, so it covers the
    // top edge of the walls.
    p.drawRect(QRectF(22, 46, 56, 46));
    p.setBrush(QColor(150, 90, 45));
    p.drawRect(QRectF(42, 62, 16, 30));
    p.setPen(outline(QColor(120, 25, 20), 3.5));
    p.setBrush(QColor(205, 55, 40));
    p.drawPolygon(QPolygonF({QPointF(6, 50), QPointF(50, 10), QPointF(94, 50), QPointF(84, 56),
                             QPointF(50, 25), QPointF(16, 56)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 25, 20));
    // The chimney is drawn after the roof and without a pen, so it sits in front of the roof's
    // outline.
    p.drawRect(QRectF(68, 14, 10, 22));
}

void drawWand(QPainter& p) {
    p.setPen(outline(QColor(30, 30, 35), 9));
    // A black stick with a short white band near its top end. The big star centred at (70, 30)
    // with outer radius 24 covers the stick's end at (60, 42).
    p.drawLine(QPointF(14, 88), QPointF(60, 42));
    p.setPen(outline(Qt::white, 9));
    p.drawLine(QPointF(56, 46), QPointF(62, 40));
    p.setPen(outline(QColor(170, 120, 0), 3));
    p.setBrush(QColor(255, 205, 30));
    p.drawPath(star(QPointF(70, 30), 24, 10, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 40));
    p.drawPath(star(QPointF(26, 26), 8, 3, 4, 0));
    p.drawPath(star(QPointF(86, 70), 7, 2.5, 4, 0));
}

void drawExitDoor(QPainter& p) {
    p.setPen(outline(QColor(70, 50, 30), 3.5));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(14, 8, 46, 84));
    // The door, swung half open.
    QLinearGradient wood(0, 0, 60, 0);
    wood.setColorAt(0, QColor(200, 140, 80));
    wood.setColorAt(1, QColor(150, 95, 45));
    p.setBrush(wood);
    // The door is hinged on the frame's left edge at x 14. Its free edge at x 42 is shorter
    // (16..88) than the hinge edge (8..92), which suggests it is swung open.
    p.drawPolygon(QPolygonF({QPointF(14, 8), QPointF(42, 16), QPointF(42, 88), QPointF(14, 92)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 80));
    p.drawEllipse(QPointF(36, 52), 3.5, 3.5);
    // Arrow out of the door.
    p.setPen(outline(QColor(20, 100, 30), 3));
    p.setBrush(QColor(60, 175, 70));
    // The arrow runs from x 50 to its tip at 96, starting inside the frame (which ends at 60) and
    // leaving it.
    p.drawPolygon(QPolygonF({QPointF(50, 42), QPointF(72, 42), QPointF(72, 30), QPointF(96, 52),
                             QPointF(72, 74), QPointF(72, 62), QPointF(50, 62)}));
}

void drawChat(QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(6, 10, 88, 60), 16, 16);
    QPainterPath tail(QPointF(24, 64));
    tail.lineTo(18, 92);
    tail.lineTo(46, 66);
    tail.closeSubpath();
    // Uniting the tail with the rounded rectangle gives one outline, so no stroke is drawn where
    // the tail joins the bubble.
    bubble = bubble.united(tail);
    p.setPen(outline(QColor(150, 110, 20), 3.5));
    p.setBrush(QColor(255, 236, 150));
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 20));
    for (double x : {30.0, 50.0, 70.0}) {
        p.drawEllipse(QPointF(x, 40), 6, 6);
    }
}

// Uses whatever pen and brush the caller has set. The first vertex is at angle 0 (pointing right),
// so the hexagon is pointed at its left and right and flat at the top and bottom.
void drawHexagon(QPainter& p, QPointF centre, double radius) {
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const double angle = qDegreesToRadians(60.0 * i);
        hexagon << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    p.drawPolygon(hexagon);
}

// The title picture of the welcome page: the bee over a honeycomb cell.
void drawWelcome(QPainter& p) {
    p.setPen(outline(QColor(215, 160, 30), 3));
    p.setBrush(QColor(255, 238, 170));
    // With radius 48 the cell spans x 2..98 and, at 48 * sin 60° ≈ 41.6, y 8.4..91.6.
    drawHexagon(p, QPointF(50, 50), 48);
    p.save();
    p.translate(10, 12);
    // Scaling by 0.8 after translating by (10, 12) places the bee's 100-unit canvas over 10..90 by
    // 12..92, inside the cell.
    p.scale(0.8, 0.8);
    drawBee(p);
    p.restore();
}

// ---------------------------------------------------------------------------------------
// The About picture: a 400 x 120 banner, written as GIF.

QImage renderAboutBanner() {
    const int width = 400;
    const int height = 120;
    // Format_RGB32 has no alpha and starts with undefined pixels. The gradient fillRect below
    // covers every pixel before anything else is drawn.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(255, 226, 120));
    sky.setColorAt(1, QColor(244, 172, 34));
    p.fillRect(image.rect(), sky);
    p.setPen(outline(QColor(255, 245, 200, 120), 2));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 12; ++column) {
            // Radius 18 makes a cell 36 wide. Columns 27 apart (1.5 r) and rows 31 apart (about √3
            // r), with odd columns shifted half a row, tessellate the cells. Cells past the image
            // edge are cut off by its bounds.
            const double x = 180 + column * 27.0;
            const double y = row * 31.0 + (column % 2 == 0 ? 0 : 15.5);
            drawHexagon(p, QPointF(x, y), 18);
        }
    }
    p.save();
    p.translate(14, 10);
    // A scale of 1.0 keeps the bee at its native 100 x 100 pixels, placed from (14, 10).
    p.scale(1.0, 1.0);
    drawBee(p);
    p.restore();
    QFont title("DejaVu Sans");
    title.setBold(true);
    // Pixel sizes keep the text size independent of the screen resolution, which matters under the
    // offscreen platform. If the family is not installed, Qt substitutes another font.
    title.setPixelSize(42);
    p.setFont(title);
    p.setPen(QColor(80, 45, 5));
    p.drawText(QPointF(124, 66), QStringLiteral("Maravane"));
    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(16);
    p.setFont(subtitle);
    p.setPen(QColor(95, 60, 15));
    p.drawText(QPointF(127, 92), QStringLiteral("Rest break reminder"));
    p.end();
    return image;
}

// GIF89a writer for one opaque, palette-based frame (LZW with a code table of up to
// 4096 entries, cleared and restarted when full). Qt can read GIF but not write it.
class GifWriter {
public:
    // Threshold dithering maps each pixel to a palette entry without scattering error into its
    // neighbours. verifyGif relies on repeating exactly these flags.
    static QByteArray encode(const QImage& source) {
        const QImage image =
            source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AutoColor);
        QVector<QRgb> palette = image.colorTable();
        if (palette.isEmpty() || palette.size() > 256) {
            throw std::runtime_error("cannot reduce the picture to 256 colours");
        }
        // The header declares a 256-entry table, so a shorter palette is padded with black. The
        // padding entries are never referenced by the pixel indices.
        palette.resize(256, qRgb(0, 0, 0));

        QByteArray out("GIF89a");
        appendWord(out, image.width());
        appendWord(out, image.height());
        out.append(char(0xF7));  // global colour table of 2^(7+1) entries, 8 bits a colour
        out.append(char(0));     // background colour index
        out.append(char(0));     // pixel aspect ratio
        for (QRgb colour : palette) {
            out.append(char(qRed(colour)));
            out.append(char(qGreen(colour)));
            out.append(char(qBlue(colour)));
        }
        out.append(char(0x2C));  // image descriptor
        appendWord(out, 0);
        appendWord(out, 0);
        appendWord(out, image.width());
        appendWord(out, image.height());
        out.append(char(0));  // no local colour table, not interlaced
        // A minimum code size of 8 fixes the clear code at 256, the end code at 257, and the first
        // code width at 9 bits. These match the constants in compress.
        out.append(char(8));  // minimum LZW code size

        std::vector<uint8_t> pixels;
        pixels.reserve(std::size_t(image.width()) * image.height());
        // Copies row by row because Qt pads each scanline to a 4-byte boundary. Only the first
        // width bytes of each line are pixel indices.
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            pixels.insert(pixels.end(), line, line + image.width());
        }
        const std::vector<uint8_t> data = compress(pixels);
        // GIF image data travels in sub-blocks of at most 255 bytes, each preceded by its length.
        // For example, 600 bytes are written as blocks of 255, 255 and 90.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t length = std::min<std::size_t>(255, data.size() - at);
            out.append(char(length));
            out.append(reinterpret_cast<const char*>(data.data() + at), qsizetype(length));
        }
        out.append(char(0));     // end of the image data
        out.append(char(0x3B));  // trailer
        return out;
    }

private:
    // Writes a 16-bit value low byte first, as GIF requires. For example, 400 is written as 0x90,
    // 0x01.
    static void appendWord(QByteArray& out, int value) {
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    }

    // Packs variable-width codes least significant bit first. Each code is placed above the
    // pending bits, and whole bytes leave from the low end. At most 7 bits are pending, so a
    // 12-bit code fits well within the 32-bit buffer. For example, write(256, 9) on an empty
    // writer emits 0x00 and keeps 1 pending bit.
    class BitWriter {
    public:
        void write(unsigned code, int bits) {
            buffer_ |= uint32_t(code) << count_;
            count_ += bits;
            while (count_ >= 8) {
                bytes_.push_back(uint8_t(buffer_ & 0xFF));
                buffer_ >>= 8;
                count_ -= 8;
            }
        }
        // Pads the last partial byte with zero bits. It moves the bytes out, so the writer is not
        // meant to be used afterwards.
        std::vector<uint8_t> finish() {
            if (count_ > 0) {
                bytes_.push_back(uint8_t(buffer_ & 0xFF));
            }
            return std::move(bytes_);
        }

    private:
        std::vector<uint8_t> bytes_;
        uint32_t buffer_ = 0;
        int count_ = 0;
    };

    // Standard LZW: the table maps a string, keyed as its prefix code shifted left 8 bits plus the
    // next byte, to its code. Codes stay below 4096, so keys fit in 20 bits. An empty input
    // produces only the clear and end codes.
    static std::vector<uint8_t> compress(const std::vector<uint8_t>& pixels) {
        constexpr unsigned clearCode = 256;
        constexpr unsigned endCode = 257;
        constexpr unsigned maxCodes = 4096;
        BitWriter bits;
        std::unordered_map<uint32_t, unsigned> table;
        unsigned nextCode = endCode + 1;
        int codeSize = 9;
        bits.write(clearCode, codeSize);
        if (pixels.empty()) {
            bits.write(endCode, codeSize);
            return bits.finish();
        }
        unsigned prefix = pixels.front();
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const uint32_t key = (uint32_t(prefix) << 8) | pixels[i];
            // While the extended string is already known, its code becomes the new prefix and
            // reading continues.
            if (auto found = table.find(key); found != table.end()) {
                prefix = found->second;
                continue;
            }
            bits.write(prefix, codeSize);
            if (nextCode < maxCodes) {
                table.emplace(key, nextCode++);
                // The reader adds its entries one code later, so it widens its codes
                // once the table holds one entry more than the current width can name.
                if (nextCode > (1u << codeSize) && codeSize < 12) {
                    ++codeSize;
                }
            } else {
                // With the table full (nextCode at 4096), no entry is added. A clear code is
                // written at the current 12-bit width, and both sides restart at 9 bits with only
                // the single-byte codes.
                bits.write(clearCode, codeSize);
                table.clear();
                nextCode = endCode + 1;
                codeSize = 9;
            }
            prefix = pixels[i];
        }
        // The loop always ends with an unwritten prefix, so it is flushed here, followed by the
        // end code at the same width.
        bits.write(prefix, codeSize);
        bits.write(endCode, codeSize);
        return bits.finish();
    }
};

// ---------------------------------------------------------------------------------------
// The catalogue of files

struct Picture {
    QString path;
    int width;
    int height;
    Drawing drawing;
    Variant variant;
};

std::vector<Picture> catalogue() {
    std::vector<Picture> pictures;
    // Every entry is square, because size is passed as both width and height.
    auto add = [&pictures](const QString& path, int size, const Drawing& drawing,
                           Variant variant = Variant::Normal) {
        pictures.push_back({path, size, size, drawing, variant});
    };
    // Application icons.
    for (int size : {16, 24, 32, 48}) {
        // arg fills %1, for example "image/bee_16.png".
        add(QStringLiteral("image/bee_%1.png").arg(size), size, drawBee);
    }
    add("image/bee_16_inactive.png", 16, drawBee, Variant::Inactive);

    // Menu images (24) and tool-bar images (32) of the resume and pause actions.
    for (auto [name, drawing] : {std::pair<QString, Drawing>{"time_ok", drawClockWithTick},
                                 std::pair<QString, Drawing>{"time_close", drawClockWithCross}}) {
        // Each name yields five files from one drawing: a 24 px menu image with its disabled form,
        // and a 32 px tool-bar image with its hot and disabled forms.
        add("image/menu/" + name + "_24.png", 24, drawing);
        add("image/menu/" + name + "_24_dis.png", 24, drawing, Variant::Disabled);
        add("image/toolbar/" + name + "_32.png", 32, drawing);
        add("image/toolbar/" + name + "_32_hot.png", 32, drawing, Variant::Hot);
        add("image/toolbar/" + name + "_32_dis.png", 32, drawing, Variant::Disabled);
    }
    add("image/menu/conf_24.png", 24, drawGear);
    add("image/menu/help_24.png", 24, drawHelpBook);
    add("image/menu/notes_24.png", 24, drawDocument);
    add("image/menu/world_24.png", 24, drawGlobe);
    add("image/menu/circle_blue_24.png", 24, drawDownloadDisc);
    add("image/menu/info_24.png", 24, drawInfo);
    add("image/menu/wizard_24.png", 24, drawWand);
    add("image/menu/exit_24.png", 24, drawExitDoor);

    // Help window tool bar.
    const Drawing back = [](QPainter& p) { drawArrow(p, true); };
    const Drawing forward = [](QPainter& p) { drawArrow(p, false); };
    for (auto [name, drawing] : {std::pair<QString, Drawing>{"prev", back},
                                 std::pair<QString, Drawing>{"next", forward}}) {
        add("image/toolbar/" + name + "_32.png", 32, drawing);
        add("image/toolbar/" + name + "_32_hot.png", 32, drawing, Variant::Hot);
        add("image/toolbar/" + name + "_32_dis.png", 32, drawing, Variant::Disabled);
    }
    add("image/toolbar/home_32.png", 32, drawHome);
    add("image/toolbar/home_32_hot.png", 32, drawHome, Variant::Hot);

    // Dialog, page and status-section pictures.
    add("image/dialog/time_75.png", 75, drawCup);
    add("image/dialog/time_75_dis.png", 75, drawCup, Variant::Disabled);
    add("image/dialog/micro_rest_75.png", 75, drawEye);
    add("image/dialog/micro_rest_75_dis.png", 75, drawEye, Variant::Disabled);
    add("image/dialog/rest_monitor_75.png", 75, drawStopwatch);
    // The same gear drawing serves the 24 px menu image and this 75 px picture; render only
    // changes the scale.
    add("image/dialog/conf_75.png", 75, drawGear);
    add("image/dialog/circle_blue_75.png", 75, drawDownloadDisc);
    add("image/dialog/chat_75.png", 75, drawChat);
    add("image/dialog/maravanedialog.png", 75, drawWelcome);
    return pictures;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // mkpath creates any missing parent folders first. A failed open or a short write throws with
    // the path in the message.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void writePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    // Encodes into memory first, so a failed PNG encoding throws before any file is created.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode " + path.toStdString());
    }
    writeFile(path, bytes);
}

// Reads the GIF back with Qt's reader and compares it with the palette image it encodes.
void verifyGif(const QByteArray& bytes, const QImage& original) {
    // Rebuilds the palette image with the same conversion flags as encode, so both sides should
    // hold the same colours. Comparing as RGB32 checks colours rather than palette indices.
    const QImage expected =
        original.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AutoColor)
            .convertToFormat(QImage::Format_RGB32);
    // If no GIF reader is available or the stream fails to decode, fromData gives a null image.
    // Its size then differs from the banner's and the check throws.
    const QImage decoded = QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_RGB32);
    if (decoded.size() != expected.size() || decoded != expected) {
        throw std::runtime_error("the written GIF does not read back as drawn");
    }
}

}  // namespace

// Exits with 2 on wrong usage, 1 on any thrown error, and 0 on success. Files written before an
// error stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource root>\n", argv[0]);
        return 2;
    }
    // The platform is chosen when QGuiApplication is constructed, so the variable must be set
    // before it. It overrides any value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication must exist before fonts and text can be drawn with QPainter.
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    try {
        int written = 0;
        for (const Picture& picture : catalogue()) {
            const QImage image = applyVariant(
                render(picture.drawing, picture.width, picture.height), picture.variant);
            writePng(root.filePath(picture.path), image);
            ++written;
        }
        // The banner is encoded and checked in memory, and the file is written only after
        // verifyGif accepts it.
        const QImage banner = renderAboutBanner();
        const QByteArray gif = GifWriter::encode(banner);
        verifyGif(gif, banner);
        writeFile(root.filePath("image/dialog/maravaneabout.gif"), gif);
        // The final count includes the GIF as well as every catalogue PNG.
        ++written;
        std::printf("%d pictures written under %s\n", written,
                    qPrintable(root.absoluteFilePath("image")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
