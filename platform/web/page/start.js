// How the page for a web server gets its WebAssembly (an Emscripten --pre-js
// of that page alone; the page in one file carries the wasm inside itself).
//
// One request for zomper.wasm, the one the page's preload link has begun.
// Served as application/wasm, it compiles while it downloads; served as
// anything else (a host that does not know the type), the same response is
// read whole and compiled, not fetched a second time. A missing or broken file
// ends the start with the reason, once.

Module.instantiateWasm = (imports, receiveInstance) => {
  fetch(wasmBinaryFile, { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) throw new Error(wasmBinaryFile + ': HTTP ' + response.status);
      const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
      if (type === 'application/wasm' && typeof WebAssembly.instantiateStreaming === 'function') {
        return WebAssembly.instantiateStreaming(response, imports);
      }
      return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
    })
    .then((result) => receiveInstance(result.instance, result.module), (reason) => abort(reason));
  return {};  // the exports come with receiveInstance
};
