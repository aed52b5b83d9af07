// The program's files in the browser, in place of Emscripten's file system (linked with --js-library).
// The program opens, reads, writes, seeks and closes plain files: the run's recording it writes as it
// goes, and a recording the page hands it to replay or to carry on. The page reads the recording back with
// FS.readFile, FS.stat, FS.open, FS.read and FS.close, and hands one over with FS.writeFile, as it did with
// Emscripten's. A whole file system (folders, devices, links, lazy and preloaded files) was most of the
// JavaScript a first visit waits for; this is what the game uses of it. Errors are returned as the C
// library takes them: negative errno numbers from the __syscall_ calls, positive ones from the fd_ calls.
mergeInto(LibraryManager.library, {
    $FS: {
        // path: {bytes, size}; the bytes grow by doubling, size is the file's length.
        files: {},
        // fd: {file, position, append}; 0, 1 and 2 are the standard streams.
        streams: [null, null, null],
        lookup: function(path) {
            var file = FS.files[path];
            if (!file)
                throw new Error('no file ' + path);
            return file;
        },
        writeFile: function(path, data) {
            var bytes = typeof data == 'string' ? new TextEncoder().encode(data) : new Uint8Array(data);
            FS.files[path] = {bytes: bytes, size: bytes.length};
        },
        readFile: function(path, options) {
            var file = FS.lookup(path);
            var bytes = file.bytes.slice(0, file.size);
            return options && options.encoding == 'utf8' ? new TextDecoder().decode(bytes) : bytes;
        },
        stat: function(path) {
            return {size: FS.lookup(path).size};
        },
        open: function(path) {
            return {file: FS.lookup(path)};
        },
        read: function(stream, buffer, offset, length, position) {
            var file = stream.file;
            var count = Math.max(0, Math.min(length, file.size - position));
            buffer.set(file.bytes.subarray(position, position + count), offset);
            return count;
        },
        close: function(stream) {},
        // The bytes of one call's buffers (iovecs), one after another.
        pieces: function(iov, iovcnt, each) {
            var done = 0;
            for (var i = 0; i < iovcnt; i++, iov += 8) {
                var count = each(HEAPU32[iov >> 2], HEAPU32[(iov + 4) >> 2]);
                done += count;
                if (count < HEAPU32[(iov + 4) >> 2])
                    break;
            }
            return done;
        },
    },

    __syscall_open__deps: ['$FS'],
    __syscall_open: function(path, flags, varargs) {
        var name = UTF8ToString(path);
        var file = FS.files[name];
        if (!file) {
            if (!(flags & 64 /* O_CREAT */))
                return -44 /* ENOENT */;
            file = FS.files[name] = {bytes: new Uint8Array(256), size: 0};
        }
        if (flags & 512 /* O_TRUNC */)
            file.size = 0;
        FS.streams.push({file: file, position: 0, append: !!(flags & 1024 /* O_APPEND */)});
        return FS.streams.length - 1;
    },
    // Only for the standard streams do the C library's questions (is it a terminal?) get a yes.
    __syscall_ioctl__deps: ['$FS'],
    __syscall_ioctl: function(fd, op, varargs) {
        return fd < 3 ? 0 : -59 /* ENOTTY */;
    },
    __syscall_fcntl64: function(fd, cmd, varargs) {
        return 0;
    },
    fd_close__deps: ['$FS'],
    fd_close: function(fd) {
        if (fd >= 3)
            FS.streams[fd] = null;
        return 0;
    },
    fd_read__deps: ['$FS'],
    fd_read: function(fd, iov, iovcnt, pnum) {
        var stream = FS.streams[fd];
        if (fd >= 3 && !stream)
            return 8 /* EBADF */;
        HEAPU32[pnum >> 2] = !stream ? 0 : FS.pieces(iov, iovcnt, function(ptr, len) {
            var count = FS.read(stream, HEAPU8, ptr, len, stream.position);
            stream.position += count;
            return count;
        });
        return 0;
    },
    fd_write__deps: ['$FS', '$SYSCALLS', '$flush_NO_FILESYSTEM'],
    fd_write__postset: function() {
        addAtExit('flush_NO_FILESYSTEM()');
    },
    fd_write: function(fd, iov, iovcnt, pnum) {
        var stream = FS.streams[fd];
        if (fd >= 3 && !stream)
            return 8 /* EBADF */;
        HEAPU32[pnum >> 2] = FS.pieces(iov, iovcnt, function(ptr, len) {
            if (!stream) {
                for (var i = 0; i < len; i++)
                    SYSCALLS.printChar(fd, HEAPU8[ptr + i]);
                return len;
            }
            var file = stream.file;
            if (stream.append)
                stream.position = file.size;
            var end = stream.position + len;
            if (end > file.bytes.length) {
                var grown = new Uint8Array(Math.max(end, file.bytes.length * 2));
                grown.set(file.bytes.subarray(0, file.size));
                file.bytes = grown;
            }
            file.bytes.set(HEAPU8.subarray(ptr, ptr + len), stream.position);
            stream.position = end;
            file.size = Math.max(file.size, end);
            return len;
        });
        return 0;
    },
    fd_seek__deps: ['$FS'],
    fd_seek: function(fd, offset_low, offset_high, whence, newOffset) {
        var stream = FS.streams[fd];
        if (!stream)
            return fd < 3 ? 70 /* ESPIPE */ : 8 /* EBADF */;
        var base = whence == 0 ? 0 : whence == 1 ? stream.position : stream.file.size;
        var position = base + offset_high * 0x100000000 + (offset_low >>> 0);
        if (position < 0)
            return 28 /* EINVAL */;
        stream.position = position;
        HEAPU32[newOffset >> 2] = position;
        HEAPU32[(newOffset + 4) >> 2] = 0;
        return 0;
    },
});
