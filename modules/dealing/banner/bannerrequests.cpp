#include "bannerrequests.h"

#include "modules/dealing/download/cdownloadrequestbuilder.h"

#include <QUrl>

#include <cmath>
#include <iterator>

namespace banner {

namespace {

const double m_gListRangeProfit[] = { 1, 2, 3, 4, 5, 7, 9, 12, 16, 25, 30, 40, 50, 70, 100, 130, 170, 200,
    300, 400, 500, 700, 1000, 1300, 1700, 2000, 3000, 4000, 5000, 7000, 10000, 13000, 17000, 22000, 30000,
    40000, 50000, 70000, 100000, 130000, 170000, 220000, 300000, 400000, 500000, 700000, 1000000 };
const double m_gListRange[]
    = { 2, 5, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 30000, 100000, 500000, 1000000 };

} // namespace

QString RangeLabel(double profit)
{
    const double a = std::fabs(profit);
    if (profit >= 1) {
        constexpr int n = int(std::size(m_gListRangeProfit));
        double label = 1;
        if (a >= m_gListRangeProfit[n - 1])
            label = m_gListRangeProfit[14];
        else
            for (int k = 1; k < n - 1; ++k)
                if (a >= m_gListRangeProfit[k] && a < m_gListRangeProfit[k + 1])
                    label = m_gListRangeProfit[k];
        return QStringLiteral("p") + QString::number(qint64(label));
    }
    if (profit <= -2) {
        constexpr int n = int(std::size(m_gListRange));
        double label = 2;
        if (a >= m_gListRange[n - 1])
            label = m_gListRange[n - 2];
        else
            for (int k = 1; k < n - 1; ++k)
                if (a >= m_gListRange[k] && a < m_gListRange[k + 1])
                    label = m_gListRange[k - 1];
        return QStringLiteral("l") + QString::number(qint64(label));
    }
    return QStringLiteral("nopos");
}

void SetHost(Download::CDownloadRequestBuilder& builder)
{
    const QUrl url(builder.GetUrl());
    QString path = url.path();
    path.truncate(path.lastIndexOf(QLatin1Char('/')) + 1);
    builder.AddHeader(QStringLiteral("host"), url.host());
    builder.AddHeader(QStringLiteral("referer"),
        url.scheme() + QStringLiteral("://") + url.host() + QStringLiteral(":85") + path);
}

namespace {

void AddCommon(Download::CDownloadRequestBuilder& builder)
{
    builder.AddHeader(QStringLiteral("Accept-Language"), QStringLiteral("ru,en-us;q=0.5"));
    builder.AddHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate"));
    builder.AddHeader(
        QStringLiteral("user-agent"), QStringLiteral("Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)"));
    builder.AddHeader(QStringLiteral("Cache-Control"), QStringLiteral("max-age=259200"));
}

} // namespace

void FileNameGetterCallback(Download::CDownloadRequestBuilder& builder)
{
    builder.AddHeader(QStringLiteral("accept"), QStringLiteral("*/*"));
    SetHost(builder);
    AddCommon(builder);
    builder.AddHeader(QStringLiteral("connection"), QStringLiteral("keep-alive"));
}

void ClickUrlGetterCallback(Download::CDownloadRequestBuilder& builder)
{
    SetHost(builder);
    AddCommon(builder);
}

} // namespace banner
