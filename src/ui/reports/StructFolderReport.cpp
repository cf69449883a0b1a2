#include "ui/reports/StructFolderReport.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/Ocorrencias.h"
#include "core/db/FragmentoSql.h"
#include "core/db/uConnection.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/app/StartupConfig.h"
#include "platform/db/Connection.h"
#include "platform/rtl/Exception.h"
#include "ui/reports/CatalogoRelatorios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>

namespace kelpo::ui::reports {

std::unique_ptr<TStructFolderReport> structReport;

namespace {

const QString kTituloProgresso = QStringLiteral("Atualizando relatórios do sistema");

// The module folders, in the order they are built; Torvik always.
const QStringList& ordemModulos() {
  static const QStringList ordem{core::MODULO_GERAL, "FP", "PTE", "GPE", "SMT", "SEL", "BEN", "CS", "TRE"};
  return ordem;
}

bool moduloAtivo(const QString& modulo) {
  if (modulo == core::MODULO_GERAL) return true;
  return core::programasI && core::programasI->temModuloAtivo(modulo);
}

QString nomeModulo(const QString& modulo) {
  QString nome = core::programasI ? core::programasI->getNomeModulo(modulo) : QString();
  if (nome.isEmpty())
    for (const core::TModulo& m : core::MODULOS())
      if (m.codigo == modulo) nome = m.nome;
  return nome;
}

TItemFolderReport* subpasta(TItemFolderReport* pasta, const QString& descricao) {
  for (int i = 0; i < pasta->count(); ++i) {
    TItemFolderReport* filho = pasta->getItem(i);
    if (filho->tipo() == tifrFolder && filho->descricao() == descricao) return filho;
  }
  return pasta->addFolder({}, descricao);
}

void adicionarRelatorio(TItemFolderReport* pasta, const TLinhaCatalogo& linha, const QString& modulo) {
  pasta->addReport(QString::fromUtf8(linha.nomeArquivo), QString::fromUtf8(linha.descricao), modulo,
                   QString::fromUtf8(linha.classe), linha.marcas & mcQuickReport, !(linha.marcas & mcOculto));
}

const QString kSeparador = QString(130, QLatin1Char('-'));

}  // namespace

// ---- TItemFolderReport ----

TItemFolderReport::TItemFolderReport(QString nome, QString descricao, TTipoItemFolderReport tipo)
    : fTipo(tipo), fNome(std::move(nome)), fDescricao(std::move(descricao)) {}

TItemFolderReport::TItemFolderReport(QString nome, QString descricao, TTipoItemFolderReport tipo,
                                     QString modulo, QString classe, bool quickReport,
                                     bool apresentaExplorador)
    : fTipo(tipo),
      fNome(std::move(nome)),
      fDescricao(std::move(descricao)),
      fClassForm(std::move(classe)),
      fModulo(std::move(modulo)),
      fQuickReport(quickReport),
      fApresentaExplorador(apresentaExplorador) {}

TItemFolderReport* TItemFolderReport::addFolder(const QString& nome, const QString& descricao) {
  return add(std::make_unique<TItemFolderReport>(nome, descricao, tifrFolder));
}

TItemFolderReport* TItemFolderReport::addReport(const QString& nome, const QString& descricao,
                                                const QString& modulo, const QString& classe,
                                                bool quickReport, bool apresentaExplorador) {
  return add(std::make_unique<TItemFolderReport>(nome, descricao, tifrReport, modulo, classe, quickReport,
                                                 apresentaExplorador));
}

TItemFolderReport* TItemFolderReport::add(std::unique_ptr<TItemFolderReport> itemFolderReport) {
  itemFolderReport->fParentFolder = this;
  fItems.push_back(std::move(itemFolderReport));
  return fItems.back().get();
}

TItemFolderReport* TItemFolderReport::getItem(int index) const {
  if (index < 0 || index >= count())
    throw rtl::Exception(QStringLiteral("Índice da estrutura de relatórios inválido."));
  return fItems[size_t(index)].get();
}

int TItemFolderReport::totalItems() const {
  int total = 0;
  for (const auto& filho : fItems) {
    total += filho->count();
    if (filho->tipo() == tifrFolder) total += filho->totalItems();
  }
  return total;
}

// ---- TStructFolderReport: the catalogue ----

TStructFolderReport::TStructFolderReport(QString pastaModelos)
    : pastaModelos_(pastaModelos.isEmpty() ? app::dataFolder() : std::move(pastaModelos)),
      fUserReport(std::make_unique<TItemFolderReport>(QString(), QStringLiteral("2-USUARIOS"), tifrFolder)),
      fSystemReport(std::make_unique<TItemFolderReport>(QString(), QStringLiteral("1-SISTEMA"), tifrFolder)) {
  const bool publica = core::getRegimeEmpresa(core::getConnection())->isPublica();
  const auto linhas = linhasCatalogoRelatorios();
  for (const QString& modulo : ordemModulos()) {
    if (!moduloAtivo(modulo)) continue;
    TItemFolderReport* raiz = fSystemReport->addFolder({}, modulo + " - " + nomeModulo(modulo));
    pastasModulos_.emplace_back(modulo, raiz);
    for (const TLinhaCatalogo& linha : linhas) {
      const QStringList caminho = QString::fromUtf8(linha.pasta).split(QStringLiteral(" / "));
      if (caminho.front() != modulo || (linha.marcas & mcComGPE)) continue;
      if ((linha.marcas & mcPublica) && !publica) continue;
      TItemFolderReport* pasta = raiz;
      for (qsizetype i = 1; i < caminho.size(); ++i) pasta = subpasta(pasta, caminho[i]);
      adicionarRelatorio(pasta, linha, (linha.marcas & mcSemModulo) ? QString() : modulo);
    }
    // A report of the people module filed under the time-keeping folder.
    if (modulo == QLatin1String("GPE"))
      for (const TLinhaCatalogo& linha : linhas)
        if ((linha.marcas & mcComGPE) && pastaModulo(QString::fromUtf8(linha.pasta)))
          adicionarRelatorio(pastaModulo(QString::fromUtf8(linha.pasta)), linha, modulo);
  }
}

TItemFolderReport* TStructFolderReport::pastaModulo(const QString& modulo) const {
  for (const auto& [codigo, pasta] : pastasModulos_)
    if (codigo == modulo) return pasta;
  return nullptr;
}

// ---- the check ----

void TStructFolderReport::checkFoldersReports(bool importarArquivo) {
  fimportarArquivo = importarArquivo;
  if (!importarArquivo) {
    checkStructFolder();
    checkReports();
    return;
  }
  progressCheck(true);
}

void TStructFolderReport::progressCheck(bool comBarra) {
  posicao_ = 0;
  maximo_ = comBarra ? fSystemReport->totalItems() + fUserReport->totalItems() : 0;
  if (fimportarArquivo) advertencias.clear();
  try {
    checkStructFolder();
    checkReports();
    if (fimportarArquivo && formClassImport.isEmpty()) {
      excluirRelatoriosForaDoCatalogo();
      excluirPastasForaDoCatalogo();
    }
  } catch (...) {
    formClassImport.clear();
    throw;
  }
  if (fimportarArquivo && !advertencias.isEmpty()) {
    core::TListaOcorrencias lista;
    for (const QString& a : advertencias) lista.append({a, {}});
    core::mostrarOcorrencias(nullptr, &lista, nullptr, kTituloProgresso, true);
  }
  advertencias.clear();
  formClassImport.clear();
}

void TStructFolderReport::passo() {
  ++posicao_;
  if (!fimportarArquivo) return;
  if (core::IInteracao* i = core::contextoAtual().interacao)
    i->progresso(kTituloProgresso, posicao_, maximo_);
}

void TStructFolderReport::checkStructFolder() {
  struct Pasta {
    int id;
    QString nome;
    int idGrupoPai;
  };
  db::Connection& c = core::getConnection();
  std::vector<Pasta> pastas;
  for (const db::Row& r : c.Query(QStringLiteral("select id, nome, idGrupoPai from grupos_relatorios")).rows)
    pastas.push_back({int(r[0].toInt64()), r[1].toString(), int(r[2].toInt64())});
  idsDiretorios.clear();

  std::function<void(TItemFolderReport&, int, const char*)> percorrer = [&](TItemFolderReport& no, int pai,
                                                                            const char* sistema) {
    auto it = std::find_if(pastas.begin(), pastas.end(),
                           [&](const Pasta& p) { return p.nome == no.descricao() && p.idGrupoPai == pai; });
    int id;
    if (it != pastas.end()) {
      id = it->id;
    } else {
      id = int(c.Query(QStringLiteral("insert into grupos_relatorios (nome, idGrupoPai, sistema) "
                                      "values (:nome, :pai, :sistema) returning id"),
                       {{"nome", no.descricao()}, {"pai", pai}, {"sistema", QString::fromLatin1(sistema)}})
                   .rows.front()[0]
                   .toInt64());
      pastas.push_back({id, no.descricao(), pai});
    }
    no.setId(id);
    idsDiretorios.append(id);
    for (int i = 0; i < no.count(); ++i)
      if (no.getItem(i)->tipo() == tifrFolder) percorrer(*no.getItem(i), id, sistema);
    passo();
  };
  percorrer(*fSystemReport, 0, "1");
  percorrer(*fUserReport, 0, "0");
}

std::vector<TStructFolderReport::LinhaRelatorio>::iterator TStructFolderReport::localizar(
    const TItemFolderReport& no) {
  return std::find_if(linhasRelatorios_.begin(), linhasRelatorios_.end(), [&](const LinhaRelatorio& l) {
    return l.nomeArquivo == no.nome() && l.modulo == no.modulo();
  });
}

void TStructFolderReport::checkReports() {
  linhasRelatorios_.clear();
  // modulo is char(6): the stored code comes back padded.
  for (const db::Row& r :
       core::getConnection()
           .Query(QStringLiteral("select id, nomeArquivo, rtrim(coalesce(modulo, '')), idGrupo, formulario, "
                                 "tamanho from relatorios where sistema = '1'"))
           .rows)
    linhasRelatorios_.push_back({int(r[0].toInt64()), r[1].toString(), r[2].toString(), int(r[3].toInt64()),
                                 r[4].toString(), r[5].isNull() ? int64_t(-1) : r[5].toInt64()});
  if (fimportarArquivo) idsRelatorios.clear();

  std::function<void(TItemFolderReport&)> percorrer = [&](TItemFolderReport& pasta) {
    for (int i = 0; i < pasta.count(); ++i) {
      TItemFolderReport& no = *pasta.getItem(i);
      if (no.tipo() == tifrFolder) {
        percorrer(no);
        continue;
      }
      if (no.nome().isEmpty()) continue;
      const QString arquivo = QDir(pastaModelos_).filePath(no.nome() + QStringLiteral(".rtm"));
      bool emLugar = false;
      auto it = localizar(no);
      if (it != linhasRelatorios_.end()) {
        no.setId(it->id);
        if (idsDiretorios.contains(it->idGrupo)) {
          if (!idsRelatorios.contains(it->id)) idsRelatorios.append(it->id);
          emLugar = true;
        }
      }
      if (fimportarArquivo && (QFileInfo::exists(arquivo) || no.quickReport()) &&
          (formClassImport.isEmpty() || formClassImport == no.classForm() || !emLugar))
        gravarRelatorio(no, emLugar, arquivo);
      passo();
    }
  };
  percorrer(*fSystemReport);
  percorrer(*fUserReport);
}

void TStructFolderReport::gravarRelatorio(TItemFolderReport& no, bool emLugar, const QString& arquivo) {
  db::Connection& c = core::getConnection();
  const int idGrupo = no.parentFolder() ? no.parentFolder()->id() : 0;
  // The columns written, each bound under its own name.
  db::Params valores;
  QStringList colunas;
  auto coluna = [&](const QString& nome, const rtl::Variant& valor) {
    colunas << nome;
    valores.set(nome, valor);
  };
  coluna("nomeArquivo", no.nome());
  coluna("nome", no.descricao());
  coluna("sistema", QStringLiteral("1"));
  coluna("idGrupo", idGrupo);
  coluna("tipo", 1);
  coluna("formulario", no.classForm());
  coluna("mostraExplorador", QString::fromLatin1(no.apresentaExplorador() ? "1" : "0"));
  coluna("modulo", no.modulo());
  coluna("dataAlteracao", rtl::Variant());
  int64_t tamanho = no.quickReport() ? 0 : -1;
  QFile modelo(arquivo);
  const bool temArquivo = modelo.open(QIODevice::ReadOnly);
  if (temArquivo) {
    tamanho = int64_t(modelo.size());
    coluna("relatorio", modelo.readAll());
  }
  if (tamanho >= 0) coluna("tamanho", tamanho);

  auto it = localizar(no);
  bool alterado = false;
  int id;
  if (it != linhasRelatorios_.end()) {
    if (!no.quickReport())
      alterado = it->formulario != no.classForm() || (temArquivo && it->tamanho != tamanho);
    QStringList atribuicoes;
    for (const QString& nome : colunas) atribuicoes << nome + " = :" + nome;
    valores.set("id", it->id);
    c.Execute("update relatorios set " + atribuicoes.join(", ") + " where id = :id", valores);
    id = it->id;
    it->idGrupo = idGrupo;
    it->formulario = no.classForm();
    if (tamanho >= 0) it->tamanho = tamanho;
  } else {
    id = int(c.Query("insert into relatorios (" + colunas.join(", ") + ") values (:" + colunas.join(", :") +
                         ") returning id",
                     valores)
                 .rows.front()[0]
                 .toInt64());
    linhasRelatorios_.push_back({id, no.nome(), no.modulo(), idGrupo, no.classForm(), tamanho});
  }
  if (alterado) advertirRevisao(no);
  no.setId(id);
  if (!emLugar && !idsRelatorios.contains(id)) idsRelatorios.append(id);
}

void TStructFolderReport::advertirRevisao(const TItemFolderReport& no) {
  const db::ResultSet copias = core::getConnection().Query(
      QStringLiteral("select nome from relatorios where formulario = :formulario and nomeArquivo = :arquivo "
                     "and rtrim(coalesce(modulo, '')) = :modulo and sistema = '0' order by id"),
      {{"formulario", no.classForm()}, {"arquivo", no.nome()}, {"modulo", no.modulo()}});
  if (copias.rows.empty()) return;
  if (advertencias.isEmpty())
    advertencias << QStringLiteral(
                        "Os relatórios abaixo precisam ser revisados, pois \n"
                        "os relatórios originais do sistema foram alterados.\n") +
                        kSeparador;
  QString entrada = QStringLiteral("Relatório do sistema: ") + no.descricao() + QLatin1Char('\n');
  for (const db::Row& r : copias.rows)
    entrada += QStringLiteral("       Relatório do usuário: ") + r[0].toString() + QLatin1Char('\n');
  advertencias << entrada + kSeparador;
}

// ---- what left the catalogue ----

void TStructFolderReport::excluirRelatoriosForaDoCatalogo() {
  // No system report in the catalogue at all: an empty list would match
  // every row, so nothing is deleted.
  if (idsRelatorios.isEmpty()) return;
  QStringList ids;
  for (int id : idsRelatorios) ids << QString::number(id);
  const core::TFragmentoSql fora = core::condicaoEmLista(QStringLiteral("id"), core::icNotIn, ids);
  core::getConnection().Execute(
      QStringLiteral("delete from relatorios where sistema = '1' and ") + fora.texto, fora.valores);
}

void TStructFolderReport::excluirPastasForaDoCatalogo() {
  QStringList ids;
  for (int id : idsDiretorios) ids << QString::number(id);
  const core::TFragmentoSql fora = core::condicaoEmLista(QStringLiteral("id"), core::icNotIn, ids);
  QList<int> examinadas;
  for (;;) {
    // Re-read after every examination: it may have deleted rows below.
    int proxima = 0;
    for (const db::Row& r : core::getConnection()
                                .Query(QStringLiteral("select id from grupos_relatorios where sistema = '1' "
                                                      "and ") +
                                           fora.texto + QStringLiteral(" order by id"),
                                       fora.valores)
                                .rows)
      if (!examinadas.contains(int(r[0].toInt64()))) {
        proxima = int(r[0].toInt64());
        break;
      }
    if (proxima == 0) return;
    examinarPasta(proxima, examinadas);
  }
}

bool TStructFolderReport::examinarPasta(int id, QList<int>& examinadas) {
  db::Connection& c = core::getConnection();
  examinadas.append(id);
  if (!c.Query(QStringLiteral("select 1 from relatorios where idGrupo = :id limit 1"), {{"id", id}})
           .rows.empty())
    return false;
  bool manter = false;
  for (const db::Row& r :
       c.Query(QStringLiteral("select id, sistema from grupos_relatorios where idGrupoPai = :id order by id"),
               {{"id", id}})
           .rows) {
    const int filho = int(r[0].toInt64());
    if (r[1].toString() != QLatin1String("1") || idsDiretorios.contains(filho) || examinadas.contains(filho))
      manter = true;
    else if (!examinarPasta(filho, examinadas))
      manter = true;
  }
  if (manter) return false;
  c.Execute(QStringLiteral("delete from grupos_relatorios where id = :id"), {{"id", id}});
  return true;
}

}  // namespace kelpo::ui::reports
