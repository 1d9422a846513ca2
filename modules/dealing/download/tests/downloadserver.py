#!/usr/bin/env python3
"""A loopback HTTP server for the download tests, on Python's http.server.

Logs each request line and its headers. Paths (the file is "<root>/data.bin"):
  /cut/...      the first answer breaks off after 300 bytes; a ranged request gets 206
  /norange/...  like /cut, but a ranged request gets the whole file with 200
  /status/<n>   answers status n with an error page
  /redirect     302 to /target.gif with a cookie
Requests sent to it as a proxy (absolute URLs) are answered with the file.
Prints its port on the first line of standard output.
"""
import http.server
import os
import sys

root, log_path = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *values):
        pass

    def send_body(self, code, data, extra=()):
        self.send_response(code)
        for key, value in extra:
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        with open(log_path, "a") as log:
            log.write("GET " + self.path + "\n")
            for key, value in self.headers.items():
                log.write("  " + key + ": " + value + "\n")
        data = open(os.path.join(root, "data.bin"), "rb").read()
        path = self.path.split("?")[0]
        ranged = self.headers.get("Range", "")
        if path.startswith("/status/"):
            self.send_body(int(path.split("/")[2]), b"<html>error page</html>")
        elif path == "/redirect":
            self.send_body(302, b"", [("Location", "http://127.0.0.1:%d/target.gif" % self.server.server_address[1]),
                                      ("Set-Cookie", "bid=b42; Path=/")])
        elif (path.startswith("/cut/") or path.startswith("/norange/")) and not ranged:
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[:300])
            self.wfile.flush()
            self.close_connection = True
        elif path.startswith("/cut/") and ranged.startswith("bytes="):
            first, _, last = ranged[6:].partition("-")
            end = int(last) if last else len(data) - 1
            part = data[int(first):end + 1]
            self.send_body(206, part, [("Content-Range", "bytes %s-%d/%d" % (first, end, len(data)))])
        else:
            self.send_body(200, data)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
