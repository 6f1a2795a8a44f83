"""Calendar servers for the sync tests: Radicale and Xandikos from Debian, each started on
127.0.0.1 with a free port and a temporary storage folder, and stopped when the test ends.

Debian's packages install for the system's Python, so the servers run under /usr/bin/python3
whatever `python3` is first on the PATH."""

import contextlib
import http.server
import os
import socket
import ssl
import subprocess
import tempfile
import threading
import time

SYSTEM_PYTHON = "/usr/bin/python3"
USER = "alice"
PASSWORD = "pw-Ölbaum-42"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_until_listening(port, process, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"the server ended at start with {process.returncode}")
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.1)
    raise RuntimeError("the server did not start listening")


class Server:
    """A running server: its base URL, the account to use (None for no authentication),
    and the means to stop and start it again on the same port and storage."""

    def __init__(self, name, command, port, user, password, log):
        self.name = name
        self.command = command
        self.port = port
        self.url = f"http://127.0.0.1:{port}/"
        self.user = user
        self.password = password
        self.log = log
        self.process = None

    def start(self):
        self.process = subprocess.Popen(self.command, stdout=self.log, stderr=subprocess.STDOUT)
        wait_until_listening(self.port, self.process)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


@contextlib.contextmanager
def radicale():
    with tempfile.TemporaryDirectory(prefix="orvella-radicale-") as folder:
        users = os.path.join(folder, "users")
        with open(users, "w", encoding="utf-8") as htpasswd:
            htpasswd.write(f"{USER}:{PASSWORD}\n")
        port = free_port()
        command = [SYSTEM_PYTHON, "-m", "radicale", "--server-hosts", f"127.0.0.1:{port}",
                   "--storage-filesystem-folder", os.path.join(folder, "collections"),
                   "--auth-type", "htpasswd", "--auth-htpasswd-filename", users,
                   "--auth-htpasswd-encryption", "plain", "--rights-type", "owner_only",
                   "--logging-level", "warning"]
        with open(os.path.join(folder, "log"), "w+b") as log:
            server = Server("radicale", command, port, USER, PASSWORD, log)
            server.storage = os.path.join(folder, "collections")
            server.start()
            try:
                yield server
            finally:
                server.stop()


@contextlib.contextmanager
def xandikos():
    with tempfile.TemporaryDirectory(prefix="orvella-xandikos-") as folder:
        port = free_port()
        command = [SYSTEM_PYTHON, "-m", "xandikos.web", "--defaults", "-d",
                   os.path.join(folder, "dav"), "-l", "127.0.0.1", "-p", str(port)]
        with open(os.path.join(folder, "log"), "w+b") as log:
            server = Server("xandikos", command, port, None, None, log)
            server.start()
            try:
                yield server
            finally:
                server.stop()


class _AnyAnswer(http.server.BaseHTTPRequestHandler):
    def _answer(self):
        self.send_response(207)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_PROPFIND = do_REPORT = do_GET = _answer

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def untrusted_https():
    """An HTTPS server on loopback whose certificate no system trusts (made on the spot)."""
    with tempfile.TemporaryDirectory(prefix="orvella-tls-") as folder:
        key = os.path.join(folder, "key.pem")
        certificate = os.path.join(folder, "cert.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", key, "-out", certificate],
                       check=True, capture_output=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _AnyAnswer)
        httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
        thread = threading.Thread(target=httpd.serve_forever, daemon=True)
        thread.start()
        try:
            yield f"https://127.0.0.1:{httpd.server_address[1]}/"
        finally:
            httpd.shutdown()


SERVERS = {"radicale": radicale, "xandikos": xandikos}
