#pragma once

#include <QString>

namespace Download {
class CDownloadRequestBuilder;
}

namespace banner {

// The account's state a rotation chooses the picture by.
struct bannerParam
{
    double profit = 0;
    int reserved = 0;
    int positions = 0;
};

// "p<n>" for a profit of 1 or more, "l<n>" for a loss of 2 or more, else "nopos".
QString RangeLabel(double profit);

// The headers of the banner server's requests.
void SetHost(Download::CDownloadRequestBuilder& builder);
void FileNameGetterCallback(Download::CDownloadRequestBuilder& builder);
void ClickUrlGetterCallback(Download::CDownloadRequestBuilder& builder);

} // namespace banner
