// The proxy's answer to CONNECT, as both tunnel clients judge it: the library socket on the
// bytes of its first read, the Qt socket on its buffered text. A tunnel opens only on the
// status code 200, and the library socket's proxy state follows its answer.
#include "net/packet/buffer.h"
#include "net/proxy/cproxysettings.h"
#include "net/proxy/czqclientproxysocket.h"
#include "net/qtsocket/cproxysocket.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace Communication;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    CZqClientProxySocket socket(CProxySettings(RemoteAddress("127.0.0.1", 3128), "user", "pass", true),
        CZqSocket::FamilyInet, CZqSocket::TypeStream, CZqSocket::ProtocolTcp, false);
    const bool opened = socket.OnCheckAnswer(Buffer(text, (unsigned long)size));
    if (opened != (socket.GetProxyState() == CZqClientProxySocket::ProxyOpen))
        __builtin_trap();
    if (opened != socket.isConnectComplete())
        __builtin_trap();

    // The Qt socket looks at the first 1024 bytes only.
    if (CProxySocket::GetAnswerServer(text, int(size))
        && !QByteArray(text, qsizetype(std::min<size_t>(size, 1024))).contains("200"))
        __builtin_trap();
    return 0;
}
