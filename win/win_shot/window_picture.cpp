/*
 * Copies a window's pixels into a GDI bitmap, which the Windows Imaging Component then encodes
 * into a PNG file. COM must already be initialized on the calling thread, because the encoder's
 * factory is a COM object. The bitmap belongs to the saving function, which deletes it whether or
 * not the writing worked.
 */
#include "window_picture.h"

#include <wincodec.h>

namespace win {
namespace {

// The window's pixels, copied from its own device context.
HBITMAP copy_window(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // This context covers the frame too and starts at the window's outer corner, so the copy
    // begins at 0, 0 and has the size of the window rectangle.
    const HDC source = GetWindowDC(window);
    const HDC copy = CreateCompatibleDC(source);
    // Made to match the window's context, since a new memory context holds a monochrome bitmap and
    // would give a picture without colour.
    const HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // The bitmap must leave the context before others can use or delete it.
    SelectObject(copy, old);
    DeleteDC(copy);
    ReleaseDC(window, source);
    return bitmap;
}

// Accepts null, for objects that were never created because an earlier step failed.
template <typename T> void release(T *&object) {
    if (object)
        object->Release();
    object = nullptr;
}

bool write_png(HBITMAP bitmap, const std::wstring &path) {
    IWICImagingFactory *factory = nullptr;
    IWICBitmap *image = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapEncoder *encoder = nullptr;
    IWICBitmapFrameEncode *frame = nullptr;
    // Each later step runs only if all before it succeeded, so result keeps the first failure and
    // control still reaches the releases.
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(&factory));
    if (SUCCEEDED(result))
        result = factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, &image);
    if (SUCCEEDED(result))
        result = factory->CreateStream(&stream);
    if (SUCCEEDED(result))
        result = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
    if (SUCCEEDED(result))
        result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
    if (SUCCEEDED(result))
        result = encoder->Initialize(stream, WICBitmapEncoderNoCache);
    if (SUCCEEDED(result))
        result = encoder->CreateNewFrame(&frame, nullptr);
    if (SUCCEEDED(result))
        result = frame->Initialize(nullptr);
    if (SUCCEEDED(result))
        result = frame->WriteSource(image, nullptr);
    // The frame has to be committed before the encoder, whose own commit completes the file.
    if (SUCCEEDED(result))
        result = frame->Commit();
    if (SUCCEEDED(result))
        result = encoder->Commit();
    release(frame);
    release(encoder);
    release(stream);
    release(image);
    release(factory);
    return SUCCEEDED(result);
}

} // namespace

bool save_window_picture(HWND window, const std::wstring &png_path) {
    const HBITMAP bitmap = copy_window(window);
    const bool saved = bitmap && write_png(bitmap, png_path);
    DeleteObject(bitmap);
    return saved;
}

} // namespace win
