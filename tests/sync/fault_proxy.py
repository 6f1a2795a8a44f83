"""An HTTP proxy on loopback in front of a calendar server that can misbehave on cue: answer
with an error, answer slowly, run something before a write passes, or drop the connection."""

import contextlib
import http.client
import http.server
import threading
import time
import urllib.parse


class Faults:
    def __init__(self):
        self.status = None        # answer every request of `verbs` with this status
        self.verbs = ()
        self.delay = 0.0          # seconds before each answer
        self.before_write = None  # called with (verb, path, count) before a PUT/DELETE passes
        self.writes = 0
        self.lock = threading.Lock()


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def _forward(self):
        faults = self.server.faults
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if faults.delay:
            time.sleep(faults.delay)
        if faults.status and self.command in faults.verbs:
            self.send_response(faults.status)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if self.command in ("PUT", "DELETE") and faults.before_write:
            with faults.lock:
                faults.writes += 1
                count = faults.writes
            if faults.before_write(self.command, self.path, count) == "drop":
                self.close_connection = True
                self.connection.shutdown(2)
                return
        target = self.server.target
        connection = http.client.HTTPConnection(target.hostname, target.port, timeout=60)
        headers = {k: v for k, v in self.headers.items() if k.lower() != "host"}
        headers["Host"] = f"{target.hostname}:{target.port}"
        try:
            connection.request(self.command, self.path, body, headers)
            answer = connection.getresponse()
            data = answer.read()
        except OSError:
            self.close_connection = True
            self.connection.shutdown(2)
            return
        self.send_response(answer.status, answer.reason)
        for key, value in answer.getheaders():
            if key.lower() not in ("transfer-encoding", "connection", "content-length"):
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        try:
            self.end_headers()
            self.wfile.write(data)
        except OSError:
            # The client gave up waiting (the slow-server case).
            self.close_connection = True

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCALENDAR = do_OPTIONS = _forward

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def fault_proxy(target_url):
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Handler)
    httpd.daemon_threads = True
    httpd.target = urllib.parse.urlparse(target_url)
    httpd.faults = Faults()
    thread = threading.Thread(target=httpd.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{httpd.server_address[1]}/", httpd.faults
    finally:
        httpd.shutdown()
