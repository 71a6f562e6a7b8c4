// The game opens this page with ?version=...&saves=...: show them where the page asks for them.
(function () {
  var query = new URLSearchParams(window.location.search);
  ["version", "saves"].forEach(function (name) {
    var value = query.get(name);
    var node = document.getElementById(name);
    if (value && node) node.textContent = value;
  });
})();
