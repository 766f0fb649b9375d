#!/usr/bin/env python3
"""A minimal X session manager (XSMP over ICE, through libSM and libICE) for
end-to-end tests: it takes one client and, on SIGUSR1, either ends the
session or saves it while it goes on.

Usage: session_manager.py end|checkpoint

The first line on stdout is the value for SESSION_MANAGER. Then one line per
event: "registered", "save done <success>", "die sent", "save complete
sent", "closed". It exits once the client has gone, or on SIGTERM.

end:        SaveYourself(both, shutdown, no interaction), then Die once the
            client has saved: a logout.
checkpoint: SaveYourself(both, no shutdown, no interaction), then
            SaveComplete: the session is saved and goes on.
"""
import ctypes
import select
import signal
import sys

SM_SAVE_BOTH = 2
SM_INTERACT_STYLE_NONE = 0
ICE_CONNECT_PENDING = 0
ICE_PROCESS_MESSAGES_SUCCESS = 0

ice = ctypes.CDLL("libICE.so.6")
sm = ctypes.CDLL("libSM.so.6")
libc = ctypes.CDLL(None)

P = ctypes.c_void_p
Bool = ctypes.c_int
HostBasedAuthProc = ctypes.CFUNCTYPE(Bool, ctypes.c_char_p)
IOErrorHandler = ctypes.CFUNCTYPE(None, P)
RegisterClientProc = ctypes.CFUNCTYPE(ctypes.c_int, P, P, ctypes.c_char_p)
InteractRequestProc = ctypes.CFUNCTYPE(None, P, P, ctypes.c_int)
InteractDoneProc = ctypes.CFUNCTYPE(None, P, P, Bool)
SaveYourselfRequestProc = ctypes.CFUNCTYPE(None, P, P, ctypes.c_int, Bool, ctypes.c_int, Bool, Bool)
SaveYourselfPhase2RequestProc = ctypes.CFUNCTYPE(None, P, P)
SaveYourselfDoneProc = ctypes.CFUNCTYPE(None, P, P, Bool)
CloseConnectionProc = ctypes.CFUNCTYPE(None, P, P, ctypes.c_int, ctypes.POINTER(ctypes.c_char_p))
SetPropertiesProc = ctypes.CFUNCTYPE(None, P, P, ctypes.c_int, ctypes.POINTER(P))
DeletePropertiesProc = ctypes.CFUNCTYPE(None, P, P, ctypes.c_int, ctypes.POINTER(P))
GetPropertiesProc = ctypes.CFUNCTYPE(None, P, P)

CALLBACK_TYPES = [RegisterClientProc, InteractRequestProc, InteractDoneProc, SaveYourselfRequestProc,
                  SaveYourselfPhase2RequestProc, SaveYourselfDoneProc, CloseConnectionProc,
                  SetPropertiesProc, DeletePropertiesProc, GetPropertiesProc]
ALL_CALLBACKS_MASK = (1 << len(CALLBACK_TYPES)) - 1


class Callback(ctypes.Structure):
    _fields_ = [("callback", P), ("manager_data", P)]


class SmsCallbacks(ctypes.Structure):
    _fields_ = [("c%d" % i, Callback) for i in range(len(CALLBACK_TYPES))]


NewClientProc = ctypes.CFUNCTYPE(ctypes.c_int, P, P, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(SmsCallbacks), ctypes.POINTER(ctypes.c_char_p))

ice.IceListenForConnections.argtypes = [ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.POINTER(P)),
                                        ctypes.c_int, ctypes.c_char_p]
ice.IceSetHostBasedAuthProc.argtypes = [P, HostBasedAuthProc]
ice.IceSetIOErrorHandler.argtypes = [IOErrorHandler]
ice.IceComposeNetworkIdList.argtypes = [ctypes.c_int, ctypes.POINTER(P)]
ice.IceComposeNetworkIdList.restype = ctypes.c_char_p
ice.IceGetListenConnectionNumber.argtypes = [P]
ice.IceAcceptConnection.argtypes = [P, ctypes.POINTER(ctypes.c_int)]
ice.IceAcceptConnection.restype = P
ice.IceConnectionStatus.argtypes = [P]
ice.IceConnectionNumber.argtypes = [P]
ice.IceProcessMessages.argtypes = [P, P, P]
ice.IceCloseConnection.argtypes = [P]
ice.IceFreeListenObjs.argtypes = [ctypes.c_int, ctypes.POINTER(P)]
sm.SmsInitialize.argtypes = [ctypes.c_char_p, ctypes.c_char_p, NewClientProc, P, HostBasedAuthProc,
                             ctypes.c_int, ctypes.c_char_p]
sm.SmsGenerateClientID.argtypes = [P]
sm.SmsGenerateClientID.restype = P
sm.SmsRegisterClientReply.argtypes = [P, P]
sm.SmsSaveYourself.argtypes = [P, ctypes.c_int, Bool, ctypes.c_int, Bool]
sm.SmsDie.argtypes = [P]
sm.SmsSaveComplete.argtypes = [P]
sm.SmsCleanUp.argtypes = [P]
sm.SmFreeProperty.argtypes = [P]
sm.SmFreeReasons.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_char_p)]
libc.free.argtypes = [P]

action = sys.argv[1] if len(sys.argv) == 2 else ""
if action not in ("end", "checkpoint"):
    sys.exit(__doc__)

client = None      # the SmsConn of the one client
connections = []   # ICE connections, as accepted
go = False         # SIGUSR1 came
done = False


def say(line):
    print(line, flush=True)


def register_client(conn, _data, _previous_id):
    global client
    client = conn
    client_id = sm.SmsGenerateClientID(conn)
    status = sm.SmsRegisterClientReply(conn, client_id)
    libc.free(client_id)
    say("registered")
    return status


def save_yourself_done(conn, _data, success):
    say("save done %d" % success)
    if action == "end":
        sm.SmsDie(conn)
        say("die sent")
    else:
        sm.SmsSaveComplete(conn)
        say("save complete sent")


def close_connection(conn, _data, count, reasons):
    global done
    sm.SmFreeReasons(count, reasons)
    sm.SmsCleanUp(conn)
    say("closed")
    done = True


def set_properties(_conn, _data, count, props):
    for i in range(count):
        sm.SmFreeProperty(props[i])
    libc.free(props)


def delete_properties(_conn, _data, count, names):
    for i in range(count):
        libc.free(names[i])
    libc.free(names)


handlers = [register_client, lambda *a: None, lambda *a: None, lambda *a: None, lambda *a: None,
            save_yourself_done, close_connection, set_properties, delete_properties, lambda *a: None]
callbacks = [kind(handler) for kind, handler in zip(CALLBACK_TYPES, handlers)]


def new_client(_conn, _data, mask, table, _failure):
    mask[0] = ALL_CALLBACKS_MASK
    for i, cb in enumerate(callbacks):
        getattr(table[0], "c%d" % i).callback = ctypes.cast(cb, P)
    return 1


new_client_proc = NewClientProc(new_client)
# Clients on this machine only, over local sockets; none offers credentials.
allow_local = HostBasedAuthProc(lambda host: host.startswith((b"local/", b"unix/")))
ignore_io_errors = IOErrorHandler(lambda _conn: None)


def on_usr1(_signum, _frame):
    global go
    go = True


def main():
    error = ctypes.create_string_buffer(256)
    ice.IceSetIOErrorHandler(ignore_io_errors)
    if not sm.SmsInitialize(b"pemola-tests", b"1", new_client_proc, None, allow_local, 256, error):
        sys.exit("session_manager.py: " + error.value.decode())
    count = ctypes.c_int()
    listeners = ctypes.POINTER(P)()
    if not ice.IceListenForConnections(ctypes.byref(count), ctypes.byref(listeners), 256, error):
        sys.exit("session_manager.py: " + error.value.decode())
    by_fd = {}
    for i in range(count.value):
        ice.IceSetHostBasedAuthProc(listeners[i], allow_local)
        by_fd[ice.IceGetListenConnectionNumber(listeners[i])] = listeners[i]
    ids = ice.IceComposeNetworkIdList(count, listeners).decode().split(",")
    say(",".join(i for i in ids if i.startswith(("local/", "unix/"))))
    signal.signal(signal.SIGUSR1, on_usr1)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        serve(by_fd)
    finally:
        ice.IceFreeListenObjs(count, listeners)  # also removes the socket files


def serve(by_fd):
    global go
    while not done:
        fds = list(by_fd) + [ice.IceConnectionNumber(c) for c in connections]
        readable, _, _ = select.select(fds, [], [], 0.05)
        for fd in readable:
            if fd in by_fd:
                status = ctypes.c_int()
                conn = ice.IceAcceptConnection(by_fd[fd], ctypes.byref(status))
                if conn:
                    connections.append(conn)
                continue
            conn = next(c for c in connections if ice.IceConnectionNumber(c) == fd)
            if ice.IceProcessMessages(conn, None, None) != ICE_PROCESS_MESSAGES_SUCCESS:
                connections.remove(conn)
                ice.IceCloseConnection(conn)
                if client:
                    say("closed")
                    return
        if go and client:
            go = False
            sm.SmsSaveYourself(client, SM_SAVE_BOTH, action == "end", SM_INTERACT_STYLE_NONE, False)


if __name__ == "__main__":
    main()
