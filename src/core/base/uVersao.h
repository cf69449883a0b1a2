// A version of four numbers, and the version the database records.
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TVersion {
 public:
  TVersion() = default;
  TVersion(int maior, int menor, int release, int build)
      : fMaiorVersao(maior), fMenorVersao(menor), fRelease(release), fBuild(build) {}
  virtual ~TVersion() = default;

  int maiorVersao() const { return fMaiorVersao; }
  int menorVersao() const { return fMenorVersao; }
  int release() const { return fRelease; }
  int build() const { return fBuild; }

  // "2.45.3 Build 12"; nothing is added for builds from 3000 up.
  QString getDescricaoVersao() const;
  QString ToString() const;  // "2.45.3.1012"
  bool isIgual(const TVersion* versao) const;
  bool isMaior(const TVersion* versao) const;  // false for null
  bool isMenor(const TVersion* versao) const;

 protected:
  int fMaiorVersao = 0;
  int fMenorVersao = 0;
  int fRelease = 0;
  int fBuild = 0;
};

// The version recorded in bancodados.versao; zeros when there is no row.
// A failure to read it raises EGeneralException (status 500).
class TDBVersion : public TVersion {
 public:
  explicit TDBVersion(db::Connection& conexao);

 private:
  void getDBVersion(db::Connection& conexao);
};

}  // namespace kelpo::core
