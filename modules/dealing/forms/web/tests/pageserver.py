#!/usr/bin/env python3
"""A loopback page server for the web window tests, on Python's http.server.

Logs each request line and its headers.
  /page.html    a page with a link to /second.html and one to the same server as "localhost"
  /second.html  a plain page
  /close.html   a page whose script writes the window's close command to the console
  /status/<n>   a page answered with status n
  /register/... a registration page with a cookie; under /register/confirm it confirms; a POST
                to it logs its body as a "body:" line
With a certificate and key as third and fourth arguments it speaks HTTPS.
Prints its port on the first line of standard output.
"""
import http.server
import ssl
import sys

log_path = sys.argv[2]
CLOSE = "This message is sent to indicate that the window is about to close"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *values):
        pass

    def do_GET(self):
        self.answer("GET", "")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.answer("POST", self.rfile.read(length).decode("latin-1"))

    def answer(self, method, body):
        with open(log_path, "a") as log:
            log.write(method + " " + self.path + "\n")
            for key, value in self.headers.items():
                log.write("  " + key + ": " + value + "\n")
            if method == "POST":
                log.write("  body: " + body + "\n")
        port = self.server.server_address[1]
        code = 200
        extra = []
        if self.path.startswith("/register/"):
            body = "<html><body>registration</body></html>"
            extra.append(("Set-Cookie", "reg=r1; Path=/; Expires=Wed, 01 Jan 2031 00:00:00 GMT"))
            if self.path.startswith("/register/confirm"):
                extra.append(("X-Form-State", "Confirm"))
        elif self.path == "/page.html":
            body = ('<html><body><a id="same" href="/second.html">same</a>'
                    '<a id="other" href="http://localhost:%d/second.html">other</a></body></html>' % port)
        elif self.path == "/second.html":
            body = "<html><body>second</body></html>"
        elif self.path == "/close.html":
            body = '<html><body><script>console.log("%s");</script></body></html>' % CLOSE
        elif self.path.startswith("/status/"):
            code = int(self.path.split("/")[2])
            body = "<html><body>status</body></html>"
        else:
            code, body = 404, "<html><body>none</body></html>"
        data = body.encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/html")
        for key, value in extra:
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
if len(sys.argv) > 4:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[3], sys.argv[4])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
