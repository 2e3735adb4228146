#include "engine/render/Image.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/ReadyForm.h"
#include "engine/system/System.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <png.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The largest page that the asset baker makes. A larger picture is no asset of ours, and could
/// take gigabytes once decoded.
constexpr std::uint32_t longestSide = 2048;

/// Maps the pixels of a large picture straight from the system. The heap would keep them once they
/// are freed, and would take longer to touch them, 4 KiB at a time, than decoding them does.
class PixelMemory : public std::pmr::memory_resource {
    static constexpr std::size_t largePicture = 1 << 20;

public:
    /// The bytes of all pictures now in memory.
    std::size_t inUse() const { return used; }

private:
    void* do_allocate(std::size_t bytes, std::size_t /*alignment*/) override {
        used += bytes;
        try {
            return allocate(bytes);
        } catch (const std::bad_alloc&) {
            used -= bytes;
            throw;
        }
    }

    static void* allocate(std::size_t bytes) {
        if (bytes < largePicture)
            return ::operator new(bytes);
        void* memory =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        system::preferLargePages(memory, bytes);
        return memory;
    }

    void do_deallocate(void* memory, std::size_t bytes, std::size_t /*alignment*/) override {
        used -= bytes;
        if (bytes < largePicture)
            ::operator delete(memory);
        else
            munmap(memory, bytes);
    }

    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::atomic<std::size_t> used = 0;
};

PixelMemory pixelMemory;

} // namespace

/// Memory mapped from the system for as long as it lives: given back at once, rather than kept by
/// the allocator of the thread that read into it.
class PictureFile::Buffer {
public:
    Buffer() = default;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { resize(0); }

    std::byte* data() const { return bytes; }

    /// Its bytes are lost.
    void resize(std::size_t size) {
        if (size == length)
            return;
        if (bytes)
            munmap(bytes, length);
        bytes = nullptr;
        length = 0;
        if (size == 0)
            return;
        void* memory =
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        bytes = static_cast<std::byte*>(memory);
        length = size;
    }

private:
    std::byte* bytes = nullptr;
    std::size_t length = 0;
};

namespace {

/// What is read of a ready form at a time while it is hashed.
constexpr std::size_t readingPart = std::size_t{1} << 20;

/// Reads what it can of `bytes` from `offset` on, and tells how much that was: less where the file
/// ends before.
std::size_t readAt(int file, std::byte* to, std::size_t bytes, std::size_t offset) {
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t part =
            pread(file, to + done, bytes - done, static_cast<off_t>(offset + done));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            break;
        done += static_cast<std::size_t>(part);
    }
    return done;
}

/// The size of a file and the hash of its bytes, or nothing if it cannot be read.
std::optional<std::pair<std::uint64_t, std::uint64_t>> identityOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> part(std::size_t{256} << 10);
    ReadyFormHash hash;
    std::uint64_t bytes = 0;
    while (file.read(part.data(), std::ssize(part)) || file.gcount() > 0) {
        const auto count = static_cast<std::size_t>(file.gcount());
        hash.add(reinterpret_cast<const std::byte*>(part.data()), count);
        bytes += count;
        if (!file)
            break;
    }
    if (!file.eof())
        return std::nullopt;
    return std::pair{bytes, hash.value()};
}

/// The library's state for one file.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }
};

PixelSize checkedSize(std::uint32_t width, std::uint32_t height) {
    if (std::min(width, height) == 0)
        throw AssetError("the image has an impossible size");
    if (std::max(width, height) > longestSide)
        throw AssetError("the image is " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels, more than " + std::to_string(longestSide) + " on a side");
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::uint8_t divideByAlpha(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
}

} // namespace

Image::Image(PixelSize pixelSize)
    : size(pixelSize), pixels(static_cast<std::size_t>(size.width) * size.height, &pixelMemory) {}

PixelSize readPngSize(const std::string& path) {
    static constexpr std::string_view opening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    struct {
        std::array<char, opening.size()> start;
        std::uint32_t width, height;
    } header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::ranges::equal(header.start, opening))
        throw AssetError("not a PNG image");

    constexpr std::string_view ending = "IEND\xae\x42\x60\x82";
    std::array<char, ending.size()> end{};
    file.seekg(-std::ssize(end), std::ios::end).read(end.data(), end.size());
    if (!std::ranges::equal(end, ending))
        throw AssetError("the image is cut off");

    return checkedSize(ntohl(header.width), ntohl(header.height));
}

Image readPng(const std::string& path) {
    Png png;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw AssetError(png.message);
    const PixelSize size = checkedSize(png.width, png.height);
    // Pages decode side by side, and each waits in memory for its turn to be drawn.
    const std::size_t bytes = sizeof(Premultiplied) * size.width * size.height;
    if (pixelMemory.inUse() + bytes > decodedPictureBudget)
        throw AssetError("the pictures in memory would take more than " +
                         std::to_string(decodedPictureBudget >> 20) + " MiB");
    Image image(size);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw AssetError(png.message);

    for (Premultiplied& pixel : image.pixels)
        pixel = fromStraightAlpha({pixel.r, pixel.g, pixel.b}, pixel.a);
    return image;
}

bool writePng(Image image, const std::string& path) {
    for (Premultiplied& pixel : image.pixels)
        if (pixel.a != 0 && pixel.a != opaque)
            pixel = {divideByAlpha(pixel.r, pixel.a), divideByAlpha(pixel.g, pixel.a),
                     divideByAlpha(pixel.b, pixel.a), pixel.a};

    Png png;
    png.width = image.size.width;
    png.height = image.size.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST; // The game waits while the share picture is written.
    if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr))
        return true;
    warn("%s: cannot be written: %s", path.c_str(), png.message);
    return false;
}

PictureFile::PictureFile(const std::string& pngPath, bool greyTaken) {
    const PixelSize expected = readPngSize(pngPath);
    if (const std::string readyPath = readyFormPath(pngPath);
        !readyPath.empty() && readReady(readyPath, pngPath, expected, greyTaken))
        return;
    take(readPng(pngPath));
}

std::size_t PictureFile::bytesPerPixel() const {
    return inGrey ? sizeof(PremultipliedGrey) : sizeof(Premultiplied);
}

void PictureFile::take(Image image) {
    decoded = std::move(image);
    pixelSize = decoded.size;
}

const std::byte* PictureFile::rows(int row, int count) const {
    const std::size_t rowBytes = bytesPerPixel() * static_cast<std::size_t>(pixelSize.width);
    const std::size_t offset = rowBytes * static_cast<std::size_t>(row);
    if (!file)
        return reinterpret_cast<const std::byte*>(decoded.pixels.data()) + offset;
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(count);
    band->resize(bytes);
    const std::size_t read = readAt(*file, band->data(), bytes, sizeof(ReadyFormHeader) + offset);
    if (read < bytes) {
        std::fill(band->data() + read, band->data() + bytes, std::byte{});
        if (!std::exchange(cutShortLogged, true))
            warn("%s: cut short while it was read", filePath.c_str());
    }
    return band->data();
}

bool PictureFile::readReady(const std::string& readyPath, const std::string& pngPath,
                            PixelSize expected, bool greyTaken) {
    const int descriptor = open(readyPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false; // Not every PNG comes from the baker.
    std::shared_ptr<const int> opened(new int(descriptor), [](const int* each) {
        close(*each);
        delete each;
    });
    // The picture itself is still good, and is read again each time that it is drawn anew.
    static RepeatedLines notReady(LogLevel::Warning);
    const auto passOver = [&](const char* why) {
        notReady.write(readyPath, "%s: not the ready form of the %i x %i picture beside it: %s",
                       readyPath.c_str(), expected.width, expected.height, why);
        return false;
    };
    const auto pixels = static_cast<std::size_t>(expected.width) * expected.height;
    ReadyFormHeader header{};
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || readAt(descriptor, reinterpret_cast<std::byte*>(&header),
                                                  sizeof header, 0) != sizeof header)
        return passOver("it cannot be read");
    const bool colour = header.magic == ReadyFormHeader::colour;
    const bool grey = header.magic == ReadyFormHeader::grey;
    const std::size_t pixelBytes = grey ? sizeof(PremultipliedGrey) : sizeof(Premultiplied);
    const std::size_t bytes = pixelBytes * pixels;
    if (!(colour || grey) || header.width != static_cast<std::uint32_t>(expected.width) ||
        header.height != static_cast<std::uint32_t>(expected.height) ||
        static_cast<std::size_t>(status.st_size) != sizeof(ReadyFormHeader) + bytes)
        return passOver("its size differs");
    if (identityOf(pngPath) != std::pair{header.pngBytes, header.pngHash})
        return passOver("it was made from another");

    // Hashed a part at a time; a grey picture that is wanted in colour is kept, in colour, as well.
    const bool toColour = grey && !greyTaken;
    Image image(toColour ? expected : PixelSize{});
    Buffer part;
    part.resize(std::min(bytes, readingPart));
    ReadyFormHash hash;
    for (std::size_t done = 0; done < bytes;) {
        const std::size_t count = std::min(readingPart, bytes - done);
        if (readAt(descriptor, part.data(), count, sizeof header + done) != count)
            return passOver("it was cut short while it was read");
        hash.add(part.data(), count);
        if (toColour) {
            const auto* const greyPixels = reinterpret_cast<const PremultipliedGrey*>(part.data());
            std::ranges::transform(greyPixels, greyPixels + count / pixelBytes,
                                   image.pixels.begin() +
                                       static_cast<std::ptrdiff_t>(done / pixelBytes),
                                   [](PremultipliedGrey pixel) -> Premultiplied {
                                       return {pixel.grey, pixel.grey, pixel.grey, pixel.a};
                                   });
        }
        done += count;
    }
    if (hash.value() != header.pixelHash)
        return passOver("its pixels are damaged");
    if (toColour) {
        take(std::move(image));
        return true;
    }
    file = std::move(opened);
    filePath = readyPath;
    band = std::make_shared<Buffer>();
    pixelSize = expected;
    inGrey = grey;
    return true;
}

} // namespace engine
