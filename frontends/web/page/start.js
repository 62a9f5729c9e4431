// How the page for a web server gets its WebAssembly (the first --pre-js of
// that page; the page in one file carries the wasm inside itself).
//
// One request for zomper.wasm: the one the page began in its head
// (Module.zomperWasm, a fetch rather than a preload link, which WebKit
// fetches a second time), or else one made here, before the rest of the
// script runs. The head also hands the response to the engine to compile as
// it downloads (Module.zomperStreamed), before this script is even parsed.
// That needs the type application/wasm; served as anything else (a host that
// does not know the type), the same response is read whole and compiled, not
// fetched a second time. The compiling runs while the page's script sets
// itself up; the game's module is instantiated from it once Emscripten asks.
// A missing or broken file ends the start with the reason, once.

const zomperResponse = Module.zomperWasm ||
    fetch(new URL('zomper.wasm', document.currentScript.src), { credentials: 'same-origin' });
const zomperStreamed = Module.zomperStreamed ||
    (typeof WebAssembly === 'object' && typeof WebAssembly.compileStreaming === 'function'
      ? WebAssembly.compileStreaming(zomperResponse) : Promise.reject(new Error('no streaming')));
Module.zomperCompiled = zomperStreamed.catch(() => zomperResponse.then((response) => {
  if (!response.ok) throw new Error(response.url + ': HTTP ' + response.status);
  if (response.bodyUsed) throw new Error(response.url + ': not WebAssembly');
  return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
}));
Module.zomperCompiled.catch(() => {});  // reported when the game asks for it, below

// The page's title is painted before the game starts (which takes the main
// thread for a while on a slow phone): a frame first, or a tenth of a second
// where no frames come (a tab in the background).
const zomperPainted = () => new Promise((resolve) => {
  const late = setTimeout(resolve, 100);
  requestAnimationFrame(() => setTimeout(() => {
    clearTimeout(late);
    resolve();
  }, 0));
});

Module.instantiateWasm = (imports, receiveInstance) => {
  Module.zomperCompiled
    .then((module) => zomperPainted().then(() => module))
    .then((module) => WebAssembly.instantiate(module, imports)
      .then((instance) => ({ instance: instance, module: module })))
    .then((result) => receiveInstance(result.instance, result.module), (reason) => abort(reason));
  return {};  // the exports come with receiveInstance
};
