#!/usr/bin/python3
"""A real SMTP server on loopback for the mail tests.

Modes:
  starttls  offers STARTTLS with --cert/--key, requires it before anything else, and takes
            AUTH PLAIN/LOGIN for --user/--password only after it;
  plain     offers no STARTTLS and takes AUTH in the clear (a client must refuse to go on);
  silent    accepts connections and never says a word.

Prints "port N" once it listens on 127.0.0.1, then serves until stdin closes. Every command a
client sends is appended to --log as {"command": NAME, "tls": bool} (AUTH without its
argument, so the log holds no secret); every accepted message as {"message": {...}} with its
envelope, headers and decoded body.
"""
import argparse
import asyncio
import email
import email.policy
import json
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def append(log_path, entry):
    with open(log_path, "a", encoding="utf-8") as log:
        log.write(json.dumps(entry) + "\n")


class Recorder:
    def __init__(self, log_path):
        self.log_path = log_path

    async def handle_DATA(self, server, session, envelope):
        parsed = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        append(self.log_path, {"message": {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(parsed.get("From", "")),
            "to": str(parsed.get("To", "")),
            "reply_to": str(parsed.get("Reply-To", "")),
            "subject": str(parsed.get("Subject", "")),
            "header_names": [name for name, _ in parsed.items()],
            "body": parsed.get_content(),
            "tls": session.ssl is not None,
            "authenticated": bool(session.authenticated),
        }})
        return "250 OK"


def authenticator(user, password):
    def check(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False)  # handled=False: the server answers 535 itself
    return check


def log_commands(smtp, log_path):
    """Wraps every command handler of one session so that its use is logged."""
    for name, method in list(smtp._smtp_methods.items()):
        def logged(arg, name=name, method=method):
            append(log_path, {"command": name, "tls": smtp._tls_protocol is not None})
            return method(arg)
        smtp._smtp_methods[name] = logged


async def serve(args):
    open(args.log, "w").close()
    loop = asyncio.get_running_loop()
    if args.mode == "silent":
        async def hold(reader, writer):
            append(args.log, {"command": "(connected)", "tls": False})
            await reader.read()
            writer.close()
        server = await asyncio.start_server(hold, "127.0.0.1", 0)
    else:
        tls = None
        if args.mode == "starttls":
            tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            tls.load_cert_chain(args.cert, args.key)
        handler = Recorder(args.log)

        def session():
            smtp = SMTP(handler, hostname="mail.test", tls_context=tls,
                        require_starttls=tls is not None, auth_require_tls=tls is not None,
                        authenticator=authenticator(args.user, args.password), loop=loop)
            log_commands(smtp, args.log)
            return smtp
        server = await loop.create_server(session, "127.0.0.1", 0)
    print(f"port {server.sockets[0].getsockname()[1]}", flush=True)
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["starttls", "plain", "silent"], required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", default="support-form")
    parser.add_argument("--password", default="")
    parser.add_argument("--log", required=True)
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
