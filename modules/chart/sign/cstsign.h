#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <vector>

class CRGraphWidget;
class CRPrimitive;
class QPainter;

// The signs a strategy tester puts on a report chart: its series, and deal and order pictures
// over the bars, one per point, chosen by the point's sign code.
class CStSign
{
public:
    CStSign();

    static bool IsStName(const char16_t* name);
    static bool IsStDealName(const char16_t* name);
    static bool IsSignName(const char16_t* name);
    static bool IsSignDealName(const char16_t* name);
    static bool IsSt(const CRPrimitive* primitive);
    static bool IsStDeal(const CRPrimitive* primitive);

    // Paints the sign of point `index` centred on x; answers the point's y.
    int Draw(QPainter& painter, const CRPrimitive* primitive, const QRect& rect, int x, int index,
        double scale, double min) const;
    void DrawZeroLine(QPainter& painter, const CRPrimitive* primitive, const QRect& rect, double scale,
        double min, double upper, double lower, const QColor& selectedColour) const;
    bool PtInSign(const CRPrimitive* primitive, int index, int x, int y, const QPoint& point) const;
    bool IsSignDown(const CRPrimitive* primitive, int index) const;
    int GetSignHeight() const;
    static int GetIndexOnIntervalByValue(const CRPrimitive* primitive, int from, int to, double value);

    // 5026, 5027 and 5028: 1 for a window that is not one of the module's charts, else 0.
    static int CreateSymbol(CRGraphWidget* widget, void* handle);
    static int CreateIndicator(CRGraphWidget* widget, void* handle);
    static int Destroy(CRGraphWidget* widget, void* handle);
    // A tester line of a report chart stays through the user's delete and copy.
    static bool MayBeDeleted(const CRPrimitive* primitive);

    static constexpr int kNoPicture = -1;
    // The picture of a sign code, kNoPicture for none.
    static int PictureOf(int code);

private:
    const QPixmap* Picture(const CRPrimitive* primitive, int index, bool* down, int* code) const;

    std::vector<QPixmap> m_pictures;
};
