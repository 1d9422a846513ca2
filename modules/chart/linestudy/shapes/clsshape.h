#pragma once

#include <QPixmap>

class CRLineStudy;
class QPainter;
struct lsShape;

// The painter of one shape of a line study, made for one paint or one handle question.
class CLSShape
{
public:
    // Null for a kind without a painter; the caller owns the result.
    static CLSShape* Create(CRLineStudy* study, lsShape* shape);
    virtual ~CLSShape() = default;

    // The shape's pen, dashed while the study is selected, moving or being placed; then the shape.
    void Draw(QPainter& painter);
    // The move handle under the point: 0 none, else its number.
    virtual int IsPointMove(int x, int y) const;
    virtual bool IsPointProperties(int, int) const { return false; }
    virtual bool IsPointDelete(int, int) const { return false; }

protected:
    CLSShape(CRLineStudy* study, lsShape* shape)
        : m_study(study)
        , m_shape(shape)
    {
    }
    virtual void DrawLineStudy(QPainter& painter) = 0;
    // The handle picture both line painters share.
    static const QPixmap& ControlPicture();

    CRLineStudy* m_study;
    lsShape* m_shape;
};
