#pragma once

#include <QDialog>

#include <memory>

namespace NewsfeedModule {

class CSingleNews;
class FormNewsBody;

// The window of one news item's body, titled with the product's short name.
class NewsFormDialog : public QDialog
{
    Q_OBJECT

public:
    NewsFormDialog(QWidget* parent, const std::shared_ptr<CSingleNews>& news);

    FormNewsBody* Body() const;
};

} // namespace NewsfeedModule
