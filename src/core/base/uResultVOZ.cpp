#include "core/base/uResultVOZ.h"

#include "platform/db/MemDataSet.h"

namespace kelpo::core {
namespace {

using rtl::Variant;

std::optional<TJsonPair> parNumero(const TJson& objeto, size_t n) {
  if (!objeto.is_object() || objeto.size() <= n) return std::nullopt;
  auto it = objeto.begin();
  std::advance(it, n);
  return TJsonPair{QString::fromStdString(it.key()), it.value()};
}

std::optional<TJsonPair> parResult(const TJson& resposta, size_t n) {
  if (!resposta.is_object() || !resposta.contains("result")) return std::nullopt;
  const TJson& valor = resposta["result"];
  if (!valor.is_array() && !valor.is_object()) return std::nullopt;
  if (resposta.size() > 1) return TJsonPair{QStringLiteral("result"), valor};
  if (!valor.is_array() || valor.empty()) return std::nullopt;
  return parNumero(valor[0], n);
}

QString linhasDe(const TJson& objeto) {
  QString out;
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    const QString valor =
        it.value().is_array() ? QStringLiteral("<sub_consulta>") : TResultVOZ::textoDe(it.value());
    out += QString::fromStdString(it.key()) + QStringLiteral(" : ") + valor + u'\r';
  }
  return out;
}

// Text fields named after the pairs of `modelo`, at least 250 wide.
void criarCampos(db::MemDataSet& ds, const TJson& modelo, bool idRestReg) {
  if (idRestReg) ds.AddField(QStringLiteral("idRestReg"), Variant::Type::Integer);
  for (auto it = modelo.begin(); it != modelo.end(); ++it) {
    const int largura = std::max<int>(250, int(TResultVOZ::textoDe(it.value()).size()));
    ds.AddField(QString::fromStdString(it.key()), Variant::Type::String, largura);
  }
  ds.CreateDataSet();
}

void preencher(db::MemDataSet& ds, const TJson& objeto) {
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    if (it.value().is_array() || it.value().is_null()) continue;
    if (db::Field* f = ds.FindField(QString::fromStdString(it.key())))
      f->SetAsString(TResultVOZ::textoDe(it.value()));
  }
}

}  // namespace

TResultVOZ::TResultVOZ(const TJson& jsonResult) : fJSONResult(jsonResult) {}
TResultVOZ::~TResultVOZ() = default;

QString TResultVOZ::textoDe(const TJson& valor) {
  if (valor.is_string()) return QString::fromStdString(valor.get<std::string>());
  if (valor.is_null()) return QStringLiteral("null");
  return QString::fromStdString(valor.dump());
}

bool TResultVOZ::getReturn() const {
  const auto primeiro = parNumero(fJSONResult, 0);
  if (!primeiro) return false;
  const TJson& v = primeiro->value;
  if (v.is_array()) {
    if (v.empty()) return false;
    const auto par = parNumero(v[0], 0);
    return par && textoDe(par->value) == u"true";
  }
  if (v.is_boolean()) return v.get<bool>();
  return v.is_object();
}

std::optional<TJsonPair> TResultVOZ::getResult() const {
  return parResult(fJSONResult, 1);
}

std::optional<TJsonPair> TResultVOZ::getResultErro(QStringList& aLista) const {
  const auto par = parResult(fJSONResult, 2);
  if (fJSONResult.is_object() && fJSONResult.size() == 1 && fJSONResult.contains("result")) {
    const QStringList pecas = QString::fromStdString(fJSONResult["result"].dump()).split(u',');
    for (qsizetype i = 0; i + 1 < pecas.size(); i += 3) {
      QString linha = pecas[i] + QStringLiteral(" : ") + pecas[i + 1];
      aLista << linha.remove(u'"').remove(u'[');
    }
  }
  return par;
}

QString TResultVOZ::getStringResult() const {
  const auto par = getResult();
  if (!par) return {};
  const TJson& v = par->value;
  if (v.is_object()) return linhasDe(v);
  if (v.is_array()) {
    QString out;
    for (const TJson& e : v) out += (e.is_object() ? linhasDe(e) : textoDe(e) + u'\r') + u'\r';
    return out;
  }
  return textoDe(v);
}

QString TResultVOZ::getStringResult(const QString& campo) const {
  const auto par = getResult();
  if (!par) return {};
  const std::string chave = campo.toStdString();
  const TJson* objeto = &par->value;
  if (objeto->is_array()) {
    if (objeto->empty()) return {};
    objeto = &(*objeto)[0];
  }
  if (!objeto->is_object() || !objeto->contains(chave)) return {};
  return textoDe((*objeto)[chave]);
}

std::vector<TCamposWS> TResultVOZ::getListResult() const {
  std::vector<TCamposWS> out;
  const auto par = getResult();
  if (!par) return out;
  auto campos = [](const TJson& objeto) {
    TCamposWS c;
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
      c.push_back({QString::fromStdString(it.key()), it.value(), textoDe(it.value())});
    return c;
  };
  if (par->value.is_object()) out.push_back(campos(par->value));
  if (par->value.is_array())
    for (const TJson& e : par->value)
      if (e.is_object()) out.push_back(campos(e));
  return out;
}

void TResultVOZ::addInfoSubConsulta(const QString& nome, const TJson& linhas, int idRestReg) {
  auto& ds = fSubConsultas[nome.toUpper()];
  for (const TJson& linha : linhas) {
    if (!linha.is_object()) continue;
    if (!ds) {
      ds = std::make_unique<db::MemDataSet>();
      criarCampos(*ds, linha, true);
    }
    ds->Append();
    ds->FieldByName(QStringLiteral("idRestReg")).SetAsInteger(idRestReg);
    preencher(*ds, linha);
    ds->Post();
  }
  if (ds) ds->First();
}

std::unique_ptr<db::MemDataSet> TResultVOZ::getDataSetResult(const std::optional<TJsonPair>& jsPair,
                                                             bool addRegPadrao) {
  const auto par = jsPair ? jsPair : getResult();
  auto ds = std::make_unique<db::MemDataSet>();
  if (!par) {  // nothing to read: no rows
    ds->AddField(QStringLiteral("result"), Variant::Type::String, 5);
    ds->CreateDataSet();
    return ds;
  }
  const TJson& valor = par->value;
  if (valor.is_object()) {
    criarCampos(*ds, valor, addRegPadrao);
    ds->Append();
    if (addRegPadrao) ds->FieldByName(QStringLiteral("idRestReg")).SetAsInteger(1);
    preencher(*ds, valor);
    ds->Post();
    for (auto it = valor.begin(); it != valor.end(); ++it)
      if (it.value().is_array()) addInfoSubConsulta(QString::fromStdString(it.key()), it.value(), 1);
  } else if (valor.is_array()) {
    if (valor.empty() || !valor[0].is_object()) {
      // no rows; without the numbering field there is no structure to open
      if (addRegPadrao) {
        ds->AddField(QStringLiteral("idRestReg"), Variant::Type::Integer);
        ds->CreateDataSet();
      }
      return ds;
    }
    criarCampos(*ds, valor[0], addRegPadrao);
    int numero = 0;
    for (const TJson& linha : valor) {
      if (!linha.is_object()) continue;
      ++numero;
      ds->Append();
      if (addRegPadrao) ds->FieldByName(QStringLiteral("idRestReg")).SetAsInteger(numero);
      preencher(*ds, linha);
      ds->Post();
      for (auto it = linha.begin(); it != linha.end(); ++it)
        if (it.value().is_array()) addInfoSubConsulta(QString::fromStdString(it.key()), it.value(), numero);
    }
  } else {
    const QString texto = textoDe(valor);
    ds->AddField(QStringLiteral("result"), Variant::Type::String, int(texto.size()) + 5);
    ds->CreateDataSet();
    ds->Append();
    ds->FieldByName(QStringLiteral("result")).SetAsString(texto);
    ds->Post();
  }
  ds->First();
  return ds;
}

db::MemDataSet* TResultVOZ::getSubConsulta(const QString& nomeCampo) const {
  const auto it = fSubConsultas.find(nomeCampo.toUpper());
  return it == fSubConsultas.end() ? nullptr : it->second.get();
}

}  // namespace kelpo::core
