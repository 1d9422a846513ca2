#pragma once

// A QTcpSocket that walks its own spread-out list of IPv4 addresses, opens an HTTP CONNECT
// tunnel when a proxy is set, buffers what arrives and reports every step as a signal. Retries
// and time-outs run on the table's Qt timers; everything stays on the owning thread.

#include "net/qtsocket/cproxysocket.h"
#include "net/qtsocket/eventidsocket.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>

class QTcpSocket;

namespace Communication {

class CZQSockBase : public QObject
{
    Q_OBJECT

public:
    enum Event { EventOpen = 34, EventConnectTimeout = 40 };
    enum ConnectionState { StateIdle = -1, StateConnected = 0, StateClosed = 1, StateConnecting = 2 };
    static constexpr int kOpenNowMs = 1000;
    static constexpr int kRetryMs = 3000;
    static constexpr int kConnectTimeoutMs = 15000;

    CZQSockBase();
    CZQSockBase(int port, const char* text1, const char* text2, const char* host);
    ~CZQSockBase() override;

    void setNewParam(int port, const char* text1, const char* text2, const char* host, bool resolve);
    void SetDataProxy(const char* proxyHost, int proxyPort, const char* user, const char* password);
    int createDnsData();
    // The next address as text; 0 when there is none.
    int fillDnsStruct(char* text, int size);

    virtual int openSocket();
    virtual void send_notice();
    virtual void disableSocket();
    virtual void enableSocket();
    virtual void enableSocketNow();
    virtual int getSocketEmit() { return 0; }
    virtual void setSocketEmit(int) { }
    virtual void OnHostFound();
    virtual void connectEvent();
    virtual void disconnectEvent();
    virtual void readEvent();
    virtual void writeEvent(qint64 written);
    virtual void errorEvent(QAbstractSocket::SocketError error);

    void closeSocet();
    int sendBufInSocket(const char* data, int length);
    void getDataFromSocket();
    void getDataFromSocket(char* buffer, int& length);
    QByteArray readLine();
    int linesReadBuf();
    int testLenCommand(const char* text, int offset, int& next);
    void relocBuffer(int n);
    void moveForvardBufer(int n);
    void releaseBuffer();
    int GetTextInfoFromBuffer(char** text, int& length) const;
    QString GetDestionAddress() const;
    int GetDestionPort() const;
    void GetIpList(QStringList& list) const;
    void GetListIpAddress(QStringList& list) const;
    void inicListIpAddress() { m_nextAddress = 0; }
    QAbstractSocket::SocketState getQtstate() const;
    qint64 getLenSocketData() const;
    void getStateToStr(char* text, int size) const;
    int StartTestProxyConnect();

    bool isConnected() const { return m_connected; }
    bool isProxyMode() const { return m_proxyMode; }
    bool isLastAddress() const { return m_lastAddress; }
    int connectionState() const { return m_state; }
    const QByteArray& buffer() const { return m_buffer; }
    const CProxySocket& proxy() const { return m_proxy; }
    int pendingEvents() const { return m_events.count(); }

    // The spread-out order: /24 groups shuffled, interleaved, then rotated by a random count.
    static QList<QHostAddress> spreadOrder(const QList<QHostAddress>& addresses, bool rotate = true);

signals:
    void sqStartConnect(const char* address);
    void sgOnHostFound();
    void sgConnectEvent();
    void sgDisconnectEvent();
    void sgOnDelayedCloseFinished();
    void sgReadEvent();
    void sgWriteEvent(int written);
    void sgErrorEvent(int code);
    void sgProxyConnect();
    void sgDnsError();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void init();
    void schedule(int eventId, int interval);
    void resolve(const QString& name);
    void dropBuffer() { m_buffer.clear(); }

    bool m_proxyMode = false;
    CProxySocket m_proxy;
    QList<QHostAddress> m_addresses;
    int m_nextAddress = 0;
    bool m_lastAddress = false;
    eventIdSocket m_events;
    bool m_enabled = true;
    char m_text1[100] = {};
    char m_text2[100] = {};
    char m_host[100] = {};
    char m_currentIp[100] = {};
    int m_port = 0;
    bool m_connected = false;
    int m_state = StateIdle;
    QByteArray m_buffer;
    qint64 m_noticeTime = 0;
    QTcpSocket* m_socket = nullptr;
};

} // namespace Communication
