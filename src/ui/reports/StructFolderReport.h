// The system reports: a tree of folders and templates built from the
// catalogue rows (CatalogoRelatorios.cpp) for the active modules, and the
// check that keeps grupos_relatorios and relatorios in step with it. At login
// the check only makes sure the folders exist and learns the ids; an import
// also writes the template files shipped in the data folder, drops what left
// the catalogue and lists the users' copies of changed templates.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace kelpo::ui::reports {

enum TTipoItemFolderReport { tifrFolder, tifrReport };

class TItemFolderReport {
 public:
  TItemFolderReport(QString nome, QString descricao, TTipoItemFolderReport tipo);
  TItemFolderReport(QString nome, QString descricao, TTipoItemFolderReport tipo, QString modulo,
                    QString classe, bool quickReport, bool apresentaExplorador);
  TItemFolderReport(const TItemFolderReport&) = delete;
  TItemFolderReport& operator=(const TItemFolderReport&) = delete;

  TItemFolderReport* addFolder(const QString& nome, const QString& descricao);
  TItemFolderReport* addReport(const QString& nome, const QString& descricao, const QString& modulo,
                               const QString& classe, bool quickReport, bool apresentaExplorador);
  TItemFolderReport* add(std::unique_ptr<TItemFolderReport> itemFolderReport);

  int count() const { return int(fItems.size()); }
  // Raises for an index outside 0 .. count() - 1.
  TItemFolderReport* getItem(int index) const;
  // The nodes two or more levels below this one.
  int totalItems() const;
  void setId(int id) { fId = id; }

  int id() const { return fId; }
  const QString& nome() const { return fNome; }
  const QString& descricao() const { return fDescricao; }
  const QString& classForm() const { return fClassForm; }
  const QString& modulo() const { return fModulo; }
  TTipoItemFolderReport tipo() const { return fTipo; }
  bool quickReport() const { return fQuickReport; }
  bool apresentaExplorador() const { return fApresentaExplorador; }
  TItemFolderReport* parentFolder() const { return fParentFolder; }

 private:
  TItemFolderReport* fParentFolder = nullptr;
  TTipoItemFolderReport fTipo;
  int fId = 0;
  QString fNome;
  QString fDescricao;
  std::vector<std::unique_ptr<TItemFolderReport>> fItems;
  QString fClassForm;
  QString fModulo;
  bool fQuickReport = false;
  bool fApresentaExplorador = true;
};

class TStructFolderReport {
 public:
  // Builds the catalogue of the active modules (core::programasI). Template
  // files are looked up in `pastaModelos`, the program's data folder when
  // empty. Reads the employer's regime on the thread's connection.
  explicit TStructFolderReport(QString pastaModelos = {});

  void checkFoldersReports(bool importarArquivo);
  // The next import writes only this form class's templates (and those not
  // yet in place) and deletes nothing.
  void importeApenasEsteClassForm(const QString& classForm) { formClassImport = classForm; }

  TItemFolderReport* systemReport() const { return fSystemReport.get(); }
  TItemFolderReport* userReport() const { return fUserReport.get(); }
  // The module folder of a module code, null when that module was not built.
  TItemFolderReport* pastaModulo(const QString& modulo) const;

 private:
  void progressCheck(bool comBarra);
  void checkStructFolder();
  void checkReports();
  void gravarRelatorio(TItemFolderReport& no, bool emLugar, const QString& arquivo);
  void advertirRevisao(const TItemFolderReport& no);
  void excluirRelatoriosForaDoCatalogo();
  void excluirPastasForaDoCatalogo();
  bool examinarPasta(int id, QList<int>& examinadas);
  void passo();

  // A stored system report, as far as the check needs it (never the template).
  struct LinhaRelatorio {
    int id;
    QString nomeArquivo;
    QString modulo;
    int idGrupo;
    QString formulario;
    int64_t tamanho;  // -1 when not stored
  };
  std::vector<LinhaRelatorio>::iterator localizar(const TItemFolderReport& no);
  std::vector<LinhaRelatorio> linhasRelatorios_;

  bool fimportarArquivo = false;
  QStringList advertencias;
  QList<int> idsDiretorios;
  QList<int> idsRelatorios;
  QString formClassImport;
  QString pastaModelos_;
  int posicao_ = 0;
  int maximo_ = 0;
  std::unique_ptr<TItemFolderReport> fUserReport;
  std::unique_ptr<TItemFolderReport> fSystemReport;
  std::vector<std::pair<QString, TItemFolderReport*>> pastasModulos_;
};

// The program's catalogue, from login to the end of the program; the shell
// replaces it after each login.
extern std::unique_ptr<TStructFolderReport> structReport;

}  // namespace kelpo::ui::reports
